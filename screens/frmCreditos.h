#pragma once

#include "FixedScreenWindow.h"

namespace cinematica {

class ScreenSet;

// The credits screen: who made the program, and a way back to the menu.
class frmCreditos : public FixedScreenWindow {
    Q_OBJECT
  public:
    explicit frmCreditos(ScreenSet& screens);

  private:
    ScreenSet& screens_;
};

}  // namespace cinematica
