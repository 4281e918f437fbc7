#pragma once

#include "Surface.h"

namespace cinematica {

// Hands every drawing operation to a screen's own surface and, when one is attached,
// to an observer as well (a recorder in the tests), in the same order.
class SurfaceTee : public Surface {
  public:
    explicit SurfaceTee(Surface& target) : target_(target) {}

    void setObserver(Surface* observer) { observer_ = observer; }

    void clear() override;
    void setView(ViewPoint topLeft, ViewPoint bottomRight) override;
    void setCurrentPoint(ViewPoint p) override;
    void line(ViewPoint from, ViewPoint to, Color color) override;
    void lineTo(ViewPoint to, Color color) override;
    void circle(ViewPoint centre, float radius) override;

  private:
    Surface& target_;
    Surface* observer_ = nullptr;
};

}  // namespace cinematica
