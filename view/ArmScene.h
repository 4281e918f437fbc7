#pragma once

#include <string>

#include "IsometricView.h"
#include "NumberSymbols.h"
#include "Surface.h"
#include "Wireframe.h"

namespace cinematica {

class Variables;

// Texts (UTF-8) of the forward screen's gripper-base readouts cx, cy, cz.
struct GripperBaseReadout {
    std::string cx, cy, cz;
};

// Texts (UTF-8) of the inverse screen's joint boxes, in whole degrees.
struct JointAnglesReadout {
    std::string cintura, hombro, codo, muneca;
};

// Draws the whole arm for one pose onto a surface: joint markers, three link boxes and
// the two-finger gripper, over whatever is already there (it neither clears nor draws
// the grid). Calcular and PonerLineas draw the same way and differ only in the readout
// they return, written in the number format they are given (the user's, on a screen; a
// decimal point when none is given, for callers that only draw).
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
                                const float& tet3, const NumberSymbols& symbols = {});
    JointAnglesReadout PonerLineas(const float& tet0, const float& tet1, const float& tet2,
                                   const float& tet3, const NumberSymbols& symbols = {});
    JointAnglesReadout PonerLineas(const double& tet0, const double& tet1, const double& tet2,
                                   const double& tet3, const NumberSymbols& symbols = {});

  private:
    IsometricView view_;
    Wireframe wireframe_;
};

}  // namespace cinematica
