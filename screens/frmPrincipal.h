#pragma once

#include "FixedScreenWindow.h"

class QPushButton;

namespace cinematica {

class ScreenSet;

// The main menu, the first screen and the only one created at start. It opens the
// other three screens and ends the program.
class frmPrincipal : public FixedScreenWindow {
    Q_OBJECT
  public:
    explicit frmPrincipal(ScreenSet& screens);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    ScreenSet& screens_;
};

}  // namespace cinematica
