/*
 * Attaches one step to each menu button at construction, so that a later click reaches the shared
 * Navigation.
 */
#include "PrincipalSteps.h"

namespace cinematica {

PrincipalSteps::PrincipalSteps(Navigation& navigation, const Controls& controls)
    : navigation_(navigation) {
    // The returned step keeps this object's address and its own copy of screen, so the object must
    // outlive the clicks.
    const auto open = [this](ScreenName screen) {
        return [this, screen] { navigation_.navigate(ScreenName::principal, screen); };
    };
    controls.cmdCred.onClicked(open(ScreenName::creditos));
    controls.cmdDirecta.onClicked(open(ScreenName::directa));
    controls.cmdInversa.onClicked(open(ScreenName::inversa));
    controls.cmdSalir.onClicked([this] { navigation_.endProgram(); });
}

}  // namespace cinematica
