#pragma once

#include <QRect>
#include <QWidget>

namespace cinematica {

// A top-level screen of the program. Only one screen is shown at a time, and a shown
// window holds a backing store of its whole size (8 MB for a maximised screen at
// 1920 x 1080), which Qt keeps while the window is hidden; so a screen the program hides
// gives its backing store back and keeps its native window. Shown again, the screen is
// painted afresh into a new backing store from its widgets, which keep their state.
//
// A screen comes back maximised or where it was left. Neither X11 nor Wayland keeps that
// for a hidden window: an X11 window manager takes the geometry a window is mapped with as
// the one it restores to, and while it withdraws a window it may report the frame's place
// as the window's and drop the maximised state (mutter does both); a Wayland compositor
// forgets the window altogether. So the program notes the window's state and its normal
// client geometry as the window system had them when the program hid the screen, and
// hands both back just before the screen is shown again.
class ScreenWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ScreenWindow(Qt::WindowFlags flags = Qt::Window);

    void setVisible(bool visible) override;

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void rememberPlace();
    void restorePlace();
    void releaseBackingStore();

    // What the window system had when the program last hid the screen.
    bool placeRemembered_ = false;
    Qt::WindowStates hiddenState_;
    QRect hiddenNormalGeometry_;
};

}  // namespace cinematica
