#pragma once

#include "ScreenWindow.h"

class QPushButton;

namespace cinematica {

class ScreenSet;

// The main menu, the first screen and the only one created at start. It opens the
// other three screens and ends the program.
class frmPrincipal : public ScreenWindow {
    Q_OBJECT
  public:
    explicit frmPrincipal(ScreenSet& screens);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    ScreenSet& screens_;
    bool placed_ = false;
};

}  // namespace cinematica
