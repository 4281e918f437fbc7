#pragma once

#include "ScreenControls.h"

namespace cinematica {

// What the main menu does: it opens the other three screens, hiding itself first, and
// its "&Salir" ends the program.
class PrincipalSteps {
  public:
    struct Controls {
        Button& cmdCred;
        Button& cmdDirecta;
        Button& cmdInversa;
        Button& cmdSalir;
    };

    // Attaches the steps to the buttons' clicks.
    PrincipalSteps(Navigation& navigation, const Controls& controls);
    PrincipalSteps(const PrincipalSteps&) = delete;
    PrincipalSteps& operator=(const PrincipalSteps&) = delete;

  private:
    Navigation& navigation_;
};

}  // namespace cinematica
