#pragma once

#include "ScreenWindow.h"

namespace cinematica {

class Pantallas;

// The credits screen: who made the program, and a way back to the menu.
class frmCreditos : public ScreenWindow {
    Q_OBJECT
  public:
    explicit frmCreditos(Pantallas& pantallas);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Pantallas& pantallas_;
    bool placed_ = false;
};

}  // namespace cinematica
