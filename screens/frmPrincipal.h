#pragma once

#include <memory>

#include "FixedScreenWindow.h"

namespace cinematica {

class ScreenSet;
class PrincipalSteps;
class ScreenBindings;

// The main menu, the first screen and the only one created at start. It opens the
// other three screens and ends the program (PrincipalSteps).
class frmPrincipal : public FixedScreenWindow {
    Q_OBJECT
  public:
    explicit frmPrincipal(ScreenSet& screens);
    ~frmPrincipal() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    ScreenSet& screens_;
    std::unique_ptr<ScreenBindings> bindings_;
    std::unique_ptr<PrincipalSteps> steps_;
};

}  // namespace cinematica
