#pragma once

#include "TextDocument.h"

namespace cinematica {

// The forward kinematics of a pose in degrees (waist, shoulder, elbow, wrist) worked
// out as a student writes it: the angles in radians with pi = 3.1416, each link's reach
// and height, the elbow, wrist and gripper-base points with the numbers put into the
// formulas, and the readouts as the forward screen rounds them. Every number shown is
// the one the program computes, in the precision it keeps it: the angles as floats,
// written with all their digits, the points rounded to 4 decimals as `directa` writes
// them.
TextDocument explainForward(float cintura, float hombro, float codo, float muneca);

}  // namespace cinematica
