#pragma once

#include "Surface.h"

namespace cinematica::test {

// Hands every drawing operation to a surface (a screen's drawing area) and to an
// observer (a recorder), in the same order.
class SurfaceTee : public Surface {
  public:
    SurfaceTee(Surface& target, Surface& observer) : target_(target), observer_(observer) {}

    void clear() override;
    void setView(ViewPoint topLeft, ViewPoint bottomRight) override;
    void setCurrentPoint(ViewPoint p) override;
    void line(ViewPoint from, ViewPoint to, Color color) override;
    void lineTo(ViewPoint to, Color color) override;
    void circle(ViewPoint centre, float radius) override;

  private:
    Surface& target_;
    Surface& observer_;
};

}  // namespace cinematica::test
