/*
 * Repeats each drawing call, with its arguments unchanged, on two surfaces. target_ finishes a
 * call before observer_ receives it, so both go through the same sequence and current point; if
 * target_ throws, observer_ misses that call.
 */
#include "SurfaceTee.h"

namespace cinematica::test {

void SurfaceTee::clear() {
    target_.clear();
    observer_.clear();
}

void SurfaceTee::setView(ViewPoint topLeft, ViewPoint bottomRight) {
    target_.setView(topLeft, bottomRight);
    observer_.setView(topLeft, bottomRight);
}

void SurfaceTee::setCurrentPoint(ViewPoint p) {
    target_.setCurrentPoint(p);
    observer_.setCurrentPoint(p);
}

void SurfaceTee::line(ViewPoint from, ViewPoint to, Color color) {
    target_.line(from, to, color);
    observer_.line(from, to, color);
}

void SurfaceTee::lineTo(ViewPoint to, Color color) {
    target_.lineTo(to, color);
    observer_.lineTo(to, color);
}

void SurfaceTee::circle(ViewPoint centre, float radius) {
    target_.circle(centre, radius);
    observer_.circle(centre, radius);
}

}  // namespace cinematica::test
