#pragma once

#include <QString>

#include "IsometricView.h"
#include "Surface.h"
#include "Wireframe.h"

namespace cinematica {

class Variables;

// Texts of the forward screen's gripper-base readouts cx, cy, cz.
struct GripperBaseReadout {
    QString cx, cy, cz;
};

// Texts of the inverse screen's joint boxes, in whole degrees.
struct JointAnglesReadout {
    QString cintura, hombro, codo, muneca;
};

// Draws the whole arm for one pose onto a surface: joint markers, three link boxes and
// the two-finger gripper, over whatever is already there (it neither clears nor draws
// the grid). Calcular and PonerLineas draw the same way and differ only in the readout
// they return; the readouts use the user's number format (the default QLocale).
class ArmScene {
  public:
    ArmScene(Variables& variables, Surface& surface);

    // The floor grid and the vertical axis (does not clear).
    void frame();

    // One joint marker at a world point (the scene draws its own; screens offer it too).
    void circulo(double x, double y, double z) { view_.circulo(x, y, z); }

    // The view the arm is drawn in (the screens set it when they are started).
    void setView() { view_.setView(); }

    GripperBaseReadout Calcular(const float& tet0, const float& tet1, const float& tet2,
                                const float& tet3);
    JointAnglesReadout PonerLineas(const float& tet0, const float& tet1, const float& tet2,
                                   const float& tet3);
    JointAnglesReadout PonerLineas(const double& tet0, const double& tet1, const double& tet2,
                                   const double& tet3);

  private:
    IsometricView view_;
    Wireframe wireframe_;
};

}  // namespace cinematica
