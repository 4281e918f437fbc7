#pragma once

#include "ArmScene.h"
#include "ScreenWindow.h"
#include "SurfaceTee.h"

class QSize;

namespace cinematica {

class QtSurface;
class Variables;

// What both kinematics screens share: a window that opens maximised, a drawing area
// beneath its controls that follows the window's size while the controls keep their
// places, and the arm scene drawing on that area.
class KinematicsScreen : public ScreenWindow {
    Q_OBJECT
  public:
    ~KinematicsScreen() override;

    // The floor grid and the vertical axis, over what is drawn.
    void frame();

    // The drawing area beneath the controls.
    QtSurface& drawingArea() { return *surface_; }
    // Every later drawing operation is also handed to the observer (nullptr: none).
    void setDrawingObserver(Surface* observer) { tee_.setObserver(observer); }

  protected:
    // The restored client area, in twips, is centred on the screen; the drawing area is
    // created first, so every control made afterwards lies on top of it.
    KinematicsScreen(Variables& variables, const QString& title, int widthTwips, int heightTwips);

    void resizeEvent(QResizeEvent* event) override;

    // The surface the screen's steps clear and draw on.
    Surface& surface() { return tee_; }
    ArmScene& scene() { return scene_; }

  private:
    QtSurface* surface_;
    SurfaceTee tee_;
    ArmScene scene_;
};

}  // namespace cinematica
