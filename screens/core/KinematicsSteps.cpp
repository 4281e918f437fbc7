/*
 * Draws the background both kinematics screens start from and leads back to the menu, through
 * references the caller must keep alive.
 */
#include "KinematicsSteps.h"

namespace cinematica {

KinematicsSteps::KinematicsSteps(ScreenName screen, Variables& variables,
                                 const NumberLocale& locale, DrawingArea& area,
                                 Navigation& navigation)
    : variables_(variables),
      locale_(locale),
      area_(area),
      screen_(screen),
      navigation_(navigation) {}

void KinematicsSteps::frame() {
    scene().frame();
    area_.gridDrawn();
}

void KinematicsSteps::clearAndFrame() {
    // Clearing comes first, or it would wipe the grid just drawn.
    area_.surface().clear();
    frame();
}

void KinematicsSteps::backToMenu() {
    navigation_.navigate(screen_, ScreenName::principal);
}

}  // namespace cinematica
