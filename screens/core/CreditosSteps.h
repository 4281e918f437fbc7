#pragma once

#include "ScreenControls.h"

namespace cinematica {

// What the credits screen does: its one button leads back to the menu.
class CreditosSteps {
  public:
    struct Controls {
        Button& cmdSalir;
    };

    // Attaches the step to the button's click.
    CreditosSteps(Navigation& navigation, const Controls& controls);
    CreditosSteps(const CreditosSteps&) = delete;
    CreditosSteps& operator=(const CreditosSteps&) = delete;

  private:
    Navigation& navigation_;
};

}  // namespace cinematica
