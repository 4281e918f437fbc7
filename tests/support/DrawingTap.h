#pragma once

#include "KinematicsScreen.h"
#include "QtSurface.h"
#include "SurfaceTee.h"

namespace cinematica::test {

// While it lives, every drawing operation of a kinematics screen still reaches its
// drawing area and is also handed to the observer, in the same order.
class DrawingTap {
  public:
    DrawingTap(KinematicsScreen& screen, Surface& observer)
        : screen_(screen), tee_(screen.drawingArea(), observer) {
        screen_.setDrawingSurface(&tee_);
    }
    ~DrawingTap() { screen_.setDrawingSurface(nullptr); }
    DrawingTap(const DrawingTap&) = delete;
    DrawingTap& operator=(const DrawingTap&) = delete;

  private:
    KinematicsScreen& screen_;
    SurfaceTee tee_;
};

}  // namespace cinematica::test
