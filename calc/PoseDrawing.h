#pragma once

#include <QSize>

#include "ArmScene.h"
#include "PrintPalette.h"
#include "QtSurface.h"
#include "Variables.h"

class QPainter;

namespace cinematica {

struct Solution;

// The kinematics screens' picture of one pose, made with their own scene code on a
// drawing area that is never shown: clear, floor grid, arm, in the screens' view. It is
// painted by the same code that paints the screens, stretched over the size asked for
// as the screens stretch their view over their drawing area.
class PoseDrawing {
  public:
    // The kinematics screens' drawing areas when their windows are restored (not
    // maximised): the size each screen's own picture is drawn at unless asked otherwise.
    static constexpr QSize kForwardScreenSize{675, 485};
    static constexpr QSize kInverseScreenSize{751, 505};

    // The gripper as the screens build it when they are started (open), or closed as
    // one click on the gripper button leaves it.
    // With forPrint, in the print palette (PrintPalette) on white paper instead of the
    // screen's colours.
    explicit PoseDrawing(bool gripperClosed, bool forPrint = false);

    // The forward screen's drawing of a pose in degrees (waist, shoulder, elbow, wrist),
    // converted to radians as the screen converts its bars.
    void forward(float cintura, float hombro, float codo, float muneca);
    // The inverse screen's drawing of the pose its search found.
    void inverse(const Solution& solution);

    void paint(QPainter& painter, QSize size) const;

  private:
    Variables variables_;
    QtSurface surface_;
    PrintPalette printPalette_;
    ArmScene scene_;
};

}  // namespace cinematica
