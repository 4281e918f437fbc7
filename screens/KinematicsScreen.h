#pragma once

#include <optional>

#include "ArmScene.h"
#include "ScreenWindow.h"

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
    // The screen's steps and its scene draw on 'target' from now on, and on the drawing
    // area again after nullptr. The tests hand in a surface that passes every operation
    // on to the drawing area and records it.
    void setDrawingSurface(Surface* target);

  protected:
    // The restored client area, in twips, is centred on the screen; the drawing area is
    // created first, so every control made afterwards lies on top of it.
    KinematicsScreen(Variables& variables, const QString& title, int widthTwips, int heightTwips);

    void resizeEvent(QResizeEvent* event) override;

    // The surface the screen's steps clear and draw on.
    Surface& surface() { return *drawingSurface_; }
    ArmScene& scene() { return *scene_; }

  private:
    Variables& variables_;
    QtSurface* surface_;
    Surface* drawingSurface_;
    std::optional<ArmScene> scene_;  // drawing on drawingSurface_
};

}  // namespace cinematica
