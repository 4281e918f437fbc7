#pragma once

#include <QWidget>

namespace cinematica {

// A top-level screen of the program. Only one screen is shown at a time, and a shown
// window holds a backing store of its whole size (8 MB for a maximised screen at
// 1920 x 1080), which Qt keeps while the window is hidden; so a screen the program hides
// gives its backing store back and keeps its native window. The window manager keeps
// the window's state and place; shown again, the screen is painted afresh into a new
// backing store from its widgets, which keep their state.
//
// An X11 window manager takes the geometry a window is mapped with as the one it
// restores to. So there a maximised screen that was hidden is given its normal geometry
// again, then its maximised state, before it is shown again, as before its first show.
class ScreenWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ScreenWindow(Qt::WindowFlags flags = Qt::Window);

    void setVisible(bool visible) override;

  protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void afterHide();
    void restoreNormalGeometry();

    // The normal geometry has been handed back since the last hide.
    bool placedForShow_ = false;
};

}  // namespace cinematica
