#pragma once

#include "ScreenControls.h"
#include "ScreenWindow.h"

namespace cinematica {

class QtSurface;
struct ScreenLayout;

// What both kinematics screens share: a window that opens maximised, and a drawing area
// beneath its controls that follows the window's size while the controls keep their
// places; the screen's steps draw on it.
class KinematicsScreen : public ScreenWindow, public DrawingArea {
    Q_OBJECT
  public:
    ~KinematicsScreen() override;

    // The surface the screen's steps clear and draw on: the drawing area, or the one
    // put in front of it.
    Surface& surface() override { return *drawingSurface_; }
    // The grid is the same in every picture: the drawing area keeps its pixels.
    void gridDrawn() override;

    // The drawing area beneath the controls.
    QtSurface& drawingArea() { return *surface_; }
    // From the next drawing operation on, the steps draw on 'front' in place of the
    // drawing area (nullptr: on the drawing area again). A test puts a surface here that
    // passes every operation on to the drawing area and records it as well.
    void drawThrough(Surface* front);

  protected:
    // The window's title and restored client area come from its layout; the client area
    // is centred on the screen. The drawing area is created first, so every control
    // made afterwards lies on top of it.
    explicit KinematicsScreen(const ScreenLayout& layout);

    void resizeEvent(QResizeEvent* event) override;

  private:
    QtSurface* surface_;
    Surface* drawingSurface_;
};

}  // namespace cinematica
