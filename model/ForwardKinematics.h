#pragma once

namespace cinematica {

// Elbow E, wrist W and gripper base T in the scene frame (x, y on the floor, z up,
// shoulder at the origin), and the tilt of each link from the upward vertical.
struct JointPositions {
    float Ex = 0, Ey = 0, Ez = 0;
    float Wx = 0, Wy = 0, Wz = 0;
    float Tx = 0, Ty = 0, Tz = 0;
    double alfa1 = 0, alfa2 = 0, alfa3 = 0;
};

// Forward kinematics for waist, shoulder, elbow and wrist angles in radians. The elbow
// angle is relative to the first link and the wrist angle to the second. The screens
// pass float poses; the inverse search's poses are doubles. The elevation sums are
// formed in the precision of the arguments, so both overloads are needed.
JointPositions CalcularArticulaciones(float tet0, float tet1, float tet2, float tet3);
JointPositions CalcularArticulaciones(double tet0, double tet1, double tet2, double tet3);

// Tilt of a link from the upward vertical, given the sine of its elevation:
// 0 pointing straight up, -3.1416 straight down. A sine that rounding has pushed just
// beyond +-1 gives the value at the bound instead of NaN.
double tiltAngle(float sine);

}  // namespace cinematica
