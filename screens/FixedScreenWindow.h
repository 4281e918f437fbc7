#pragma once

#include "ScreenWindow.h"

namespace cinematica {

struct ScreenLayout;

// A screen of fixed size, the menu and the credits: a caption and a close box, no
// minimise or maximise button, the screens' font, and a first place centred on the
// screen. The client area is centred when the window is made; at its first show the
// frame around it is known, and the whole window is centred again.
class FixedScreenWindow : public ScreenWindow {
    Q_OBJECT
  protected:
    // The title and the client area's size come from the screen's layout.
    explicit FixedScreenWindow(const ScreenLayout& layout);

    void showEvent(QShowEvent* event) override;

  private:
    bool placed_ = false;
};

}  // namespace cinematica
