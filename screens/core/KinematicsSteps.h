#pragma once

#include "ArmScene.h"
#include "ScreenControls.h"

namespace cinematica {

class Variables;

// What the steps of both kinematics screens share: the shared pose, the user's number
// format, the drawing area with the arm scene drawing on it, and the way back to the
// menu.
class KinematicsSteps {
  public:
    KinematicsSteps(const KinematicsSteps&) = delete;
    KinematicsSteps& operator=(const KinematicsSteps&) = delete;

    // The floor grid and the vertical axis, over what is drawn.
    void frame();
    // A joint marker at a world point.
    void circulo(double x, double y, double z) { scene().circulo(x, y, z); }

  protected:
    KinematicsSteps(ScreenName screen, Variables& variables, const NumberLocale& locale,
                    DrawingArea& area, Navigation& navigation);
    ~KinematicsSteps() = default;

    // The arm scene on the drawing area's surface as the area gives it now: it is asked
    // at every drawing, not once, so a binding may put another surface in front.
    ArmScene scene() { return ArmScene(variables_, area_.surface()); }
    // Clears the drawing area and draws the grid: every redraw starts so.
    void clearAndFrame();
    // Hides this screen and shows the menu.
    void backToMenu();

    Variables& variables_;
    const NumberLocale& locale_;
    DrawingArea& area_;

  private:
    ScreenName screen_;
    Navigation& navigation_;
};

}  // namespace cinematica
