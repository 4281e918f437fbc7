#pragma once

#include "KinematicsScreen.h"

namespace cinematica::test {

// While it lives, every drawing operation of a kinematics screen is also handed to the
// observer, in the same order; it lets go of the observer however the test ends.
class DrawingTap {
  public:
    DrawingTap(KinematicsScreen& screen, Surface& observer) : screen_(screen) {
        screen_.setDrawingObserver(&observer);
    }
    ~DrawingTap() { screen_.setDrawingObserver(nullptr); }
    DrawingTap(const DrawingTap&) = delete;
    DrawingTap& operator=(const DrawingTap&) = delete;

  private:
    KinematicsScreen& screen_;
};

}  // namespace cinematica::test
