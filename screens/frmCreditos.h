#pragma once

#include "ScreenWindow.h"

namespace cinematica {

class ScreenSet;

// The credits screen: who made the program, and a way back to the menu.
class frmCreditos : public ScreenWindow {
    Q_OBJECT
  public:
    explicit frmCreditos(ScreenSet& screens);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    ScreenSet& screens_;
    bool placed_ = false;
};

}  // namespace cinematica
