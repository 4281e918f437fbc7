/*
 * Forwards each drawing call to the target first and then, with the same arguments, to the
 * observer if there is one. It stores no view or current point, and replays nothing: an observer
 * attached midway gets only the calls that follow.
 */
#include "SurfaceTee.h"

namespace cinematica {

void SurfaceTee::clear() {
    target_.clear();
    if (observer_ != nullptr) {
        observer_->clear();
    }
}

void SurfaceTee::setView(ViewPoint topLeft, ViewPoint bottomRight) {
    target_.setView(topLeft, bottomRight);
    if (observer_ != nullptr) {
        observer_->setView(topLeft, bottomRight);
    }
}

void SurfaceTee::setCurrentPoint(ViewPoint p) {
    target_.setCurrentPoint(p);
    if (observer_ != nullptr) {
        observer_->setCurrentPoint(p);
    }
}

void SurfaceTee::line(ViewPoint from, ViewPoint to, Color color) {
    target_.line(from, to, color);
    if (observer_ != nullptr) {
        observer_->line(from, to, color);
    }
}

void SurfaceTee::lineTo(ViewPoint to, Color color) {
    // The start of the line is not passed along; each surface must know it from the calls it got
    // before.
    target_.lineTo(to, color);
    if (observer_ != nullptr) {
        observer_->lineTo(to, color);
    }
}

void SurfaceTee::circle(ViewPoint centre, float radius) {
    target_.circle(centre, radius);
    if (observer_ != nullptr) {
        observer_->circle(centre, radius);
    }
}

}  // namespace cinematica
