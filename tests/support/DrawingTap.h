#pragma once

#include "KinematicsScreen.h"
#include "QtSurface.h"
#include "SurfaceTee.h"

namespace cinematica::test {

// While it lives, every drawing operation of a kinematics screen goes to its drawing
// area and then to the observer, in the same order; the screen draws on its drawing
// area alone again however the test ends.
class DrawingTap {
  public:
    DrawingTap(KinematicsScreen& screen, Surface& observer)
        : screen_(screen), tee_(screen.drawingArea(), observer) {
        screen_.drawThrough(&tee_);
    }
    ~DrawingTap() { screen_.drawThrough(nullptr); }
    DrawingTap(const DrawingTap&) = delete;
    DrawingTap& operator=(const DrawingTap&) = delete;

  private:
    KinematicsScreen& screen_;
    SurfaceTee tee_;
};

}  // namespace cinematica::test
