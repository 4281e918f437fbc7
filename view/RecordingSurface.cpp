/*
 * Appends one SurfaceCall to the log for each call made through the Surface interface, so two runs
 * of the same drawing code can be compared entry by entry.
 */
#include "RecordingSurface.h"

namespace cinematica {

using Kind = SurfaceCall::Kind;

void RecordingSurface::clear() {
    calls_.push_back({Kind::Clear, {}, {}, 0, 0});
}

void RecordingSurface::setView(ViewPoint topLeft, ViewPoint bottomRight) {
    calls_.push_back({Kind::SetView, topLeft, bottomRight, 0, 0});
}

void RecordingSurface::setCurrentPoint(ViewPoint p) {
    calls_.push_back({Kind::SetCurrentPoint, p, {}, 0, 0});
}

void RecordingSurface::line(ViewPoint from, ViewPoint to, Color color) {
    calls_.push_back({Kind::Line, from, to, color, 0});
}

void RecordingSurface::lineTo(ViewPoint to, Color color) {
    // The start point is not stored; it follows from the entries before.
    calls_.push_back({Kind::LineTo, to, {}, color, 0});
}

void RecordingSurface::circle(ViewPoint centre, float radius) {
    calls_.push_back({Kind::Circle, centre, {}, 0, radius});
}

}  // namespace cinematica
