#pragma once

#include <QWidget>

namespace cinematica {

// A top-level screen of the program. A shown window holds a backing store of its whole
// size (8 MB for a maximised screen at 1920 x 1080), which Qt keeps while the window is
// hidden; only one screen is shown at a time, so a screen the program hides gives its
// native window back. Showing it again creates a new window, painted afresh, with the
// widgets' state, geometry, window state and focus as they were.
class ScreenWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ScreenWindow(Qt::WindowFlags flags = Qt::Window);

  protected:
    void hideEvent(QHideEvent* event) override;
};

}  // namespace cinematica
