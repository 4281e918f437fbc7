/*
 * Flattens drawing calls into one float array and raises a version number whenever the stored
 * shapes or the view change.
 */
#include "CanvasSurface.h"

namespace cinematica {

void CanvasSurface::clear() {
    shapes_.clear();
    ++version_;
}

void CanvasSurface::setView(ViewPoint topLeft, ViewPoint bottomRight) {
    topLeft_ = topLeft;
    bottomRight_ = bottomRight;
    hasView_ = true;
    ++version_;
}

void CanvasSurface::setCurrentPoint(ViewPoint p) {
    current_ = p;
}

void CanvasSurface::line(ViewPoint from, ViewPoint to, Color color) {
    add(kLine, from, to, static_cast<float>(color));
    // Moves even when add drops the line, so a later lineTo still starts here.
    current_ = to;
}

void CanvasSurface::lineTo(ViewPoint to, Color color) {
    line(current_, to, color);
}

void CanvasSurface::circle(ViewPoint centre, float radius) {
    add(kCircle, centre, {}, radius);
}

void CanvasSurface::add(Kind kind, ViewPoint a, ViewPoint b, float value) {
    // Returns before the increment, so a dropped shape causes no repaint.
    if (!hasView_) {
        return;
    }
    shapes_.insert(shapes_.end(), {static_cast<float>(kind), a.x, a.y, b.x, b.y, value});
    ++version_;
}

}  // namespace cinematica
