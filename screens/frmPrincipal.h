#pragma once

#include "ScreenWindow.h"

class QPushButton;

namespace cinematica {

class Pantallas;

// The main menu, the first screen and the only one created at start. It opens the
// other three screens and ends the program.
class frmPrincipal : public ScreenWindow {
    Q_OBJECT
  public:
    explicit frmPrincipal(Pantallas& pantallas);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    Pantallas& pantallas_;
    bool placed_ = false;
};

}  // namespace cinematica
