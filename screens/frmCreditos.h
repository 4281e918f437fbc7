#pragma once

#include <memory>

#include "FixedScreenWindow.h"

namespace cinematica {

class ScreenSet;
class ButtonBinding;
class CreditosSteps;

// The credits screen: who made the program, and a way back to the menu
// (CreditosSteps).
class frmCreditos : public FixedScreenWindow {
    Q_OBJECT
  public:
    explicit frmCreditos(ScreenSet& screens);
    ~frmCreditos() override;

  private:
    std::unique_ptr<ButtonBinding> cmdSalir_;
    std::unique_ptr<CreditosSteps> steps_;
};

}  // namespace cinematica
