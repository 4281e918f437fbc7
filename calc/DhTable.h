#pragma once

#include <array>

#include "BarRanges.h"
#include "TextDocument.h"

namespace cinematica {

// The arm's Denavit-Hartenberg parameters, in the classic convention: joint i turns by
// theta_i about z_(i-1), then moves d_i along z_(i-1), a_i along x_i and turns by
// alpha_i about x_i. Frame 0 is the scene's (shoulder at the origin, z up, x and y on
// the floor as the forward screen names them); the origins of frames 2, 3 and 4 are the
// elbow, the wrist and the gripper base.
//
// The waist turns the arm from +y towards +x, against the positive sense about z, so
// its DH angle is 90 degrees minus the waist angle; the other three are the joint
// angles themselves, each relative to the link before it.
struct DhJoint {
    const char* name;
    const char* theta;  // the DH angle in terms of the joint angle
    double d;
    double a;
    int alphaDegrees;  // 90 or 0
    WholeRange range;  // the forward screen's bar, in degrees
};

inline constexpr std::array<DhJoint, 4> kDhJoints = {{
    {"cintura", "90° − cintura", 0, 0, 90, kCinturaBar},
    {"hombro", "hombro", 0, 12, 0, kHombroBar},
    {"codo", "codo", 0, 10, 0, kCodoBar},
    {"muñeca", "muñeca", 0, 8, 0, kMunecaBar},
}};

// A homogeneous transform, rows of four.
using Transform = std::array<std::array<double, 4>, 4>;

// A_i = Rot(z, theta) Trans(z, d) Trans(x, a) Rot(x, alpha), from theta's cosine and
// sine, so that a quarter turn stays exact.
Transform dhTransform(double cosTheta, double sinTheta, const DhJoint& joint);

// The origins of frames 2, 3 and 4 (elbow, wrist, gripper base) for joint angles in
// radians, as the product of the four transforms.
struct DhPoints {
    std::array<double, 3> elbow, wrist, gripperBase;
};
DhPoints dhChain(double cintura, double hombro, double codo, double muneca);

TextDocument explainDh();

}  // namespace cinematica
