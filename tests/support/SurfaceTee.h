#pragma once

#include "Surface.h"

namespace cinematica::test {

// Hands every drawing operation to two surfaces, in the same order: a screen's own
// drawing area first, then a recorder.
class SurfaceTee : public Surface {
  public:
    SurfaceTee(Surface& first, Surface& second) : first_(first), second_(second) {}

    void clear() override {
        first_.clear();
        second_.clear();
    }
    void setView(ViewPoint topLeft, ViewPoint bottomRight) override {
        first_.setView(topLeft, bottomRight);
        second_.setView(topLeft, bottomRight);
    }
    void setCurrentPoint(ViewPoint p) override {
        first_.setCurrentPoint(p);
        second_.setCurrentPoint(p);
    }
    void line(ViewPoint from, ViewPoint to, Color color) override {
        first_.line(from, to, color);
        second_.line(from, to, color);
    }
    void lineTo(ViewPoint to, Color color) override {
        first_.lineTo(to, color);
        second_.lineTo(to, color);
    }
    void circle(ViewPoint centre, float radius) override {
        first_.circle(centre, radius);
        second_.circle(centre, radius);
    }

  private:
    Surface& first_;
    Surface& second_;
};

}  // namespace cinematica::test
