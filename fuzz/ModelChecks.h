#pragma once

// Properties of the model that every fuzz input must keep. A violation aborts, which
// libFuzzer reports as a crash and saves the input that caused it.

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ForwardKinematics.h"
#include "InverseSearch.h"
#include "JointLimits.h"
#include "ReferenceSearch.h"

namespace cinematica::fuzz {

[[noreturn]] inline void fail(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::fputs("property violated: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    std::abort();
}

inline bool isVerdict(const char* text) {
    return text != nullptr &&
           (std::strcmp(text, kSiHaySolucion) == 0 || std::strcmp(text, kNoHaySolucion) == 0);
}

// Room for the rounding between the search's own check and a recomputation from the
// returned angles (the search never forms tet1 + tet2 itself).
inline constexpr double kRecomputeSlack = 1e-9;
// Room for the float rounding of the joint positions (coordinates below 40 units).
inline constexpr double kFloatSlack = 1e-4;

// Checks one answer of the search for the target (x, y, z).
inline void checkSolution(float x, float y, float z, const Solution& s) {
    if (!isVerdict(s.verdict())) {
        fail("verdict is not one of the two texts for (%a, %a, %a)", x, y, z);
    }
    if (!s.found) {
        if (s.candidate != 0) {
            fail("no solution but candidate %d for (%a, %a, %a)", s.candidate, x, y, z);
        }
        return;
    }
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
        fail("solution for a non-finite target (%a, %a, %a)", x, y, z);
    }
    if (!std::isfinite(s.teta0) || !std::isfinite(s.teta1) || !std::isfinite(s.teta2) ||
        !std::isfinite(s.teta3)) {
        fail("non-finite angle in the solution for (%a, %a, %a)", x, y, z);
    }
    if (s.candidate < 1 || s.candidate > kShoulderCandidates) {
        fail("candidate %d out of range for (%a, %a, %a)", s.candidate, x, y, z);
    }
    // The waist limits include their bounds; every other comparison is strict.
    if (s.teta0 > kWaistLimit || s.teta0 < -kWaistLimit) {
        fail("waist %.17g beyond the limit for (%a, %a, %a)", s.teta0, x, y, z);
    }
    if (!(s.teta1 > kShoulderEnd && s.teta1 <= kFirstShoulder)) {
        fail("shoulder %.17g outside the scan for (%a, %a, %a)", s.teta1, x, y, z);
    }
    const double expectedShoulder = kFirstShoulder - kShoulderStep * (s.candidate - 1);
    if (std::fabs(s.teta1 - expectedShoulder) > 1e-9) {
        fail("shoulder %.17g is not candidate %d's for (%a, %a, %a)", s.teta1, s.candidate, x, y,
             z);
    }
    if (!(kElbowLower < s.teta2 && s.teta2 < kElbowUpper)) {
        fail("elbow %.17g beyond its limits for (%a, %a, %a)", s.teta2, x, y, z);
    }
    // An accepted wrist bends down from the forearm: between -35 degrees and 0.
    if (!(kWristLower < s.teta3 && s.teta3 < kWristUpper && s.teta3 <= 0)) {
        fail("wrist %.17g beyond its limits for (%a, %a, %a)", s.teta3, x, y, z);
    }

    // The pose must put the gripper base on the target: recomputed from the angles alone,
    // in the arm's plane (distance from the vertical axis and height).
    const double xd = x, yd = y, zd = z;
    const double r = std::sqrt(xd * xd + yd * yd);
    const double phi2 = s.teta1 + s.teta2;
    const double phi3 = phi2 + s.teta3;
    const double gr = 12 * std::cos(s.teta1) + 10 * std::cos(phi2) + 8 * std::cos(phi3);
    const double gz = 12 * std::sin(s.teta1) + 10 * std::sin(phi2) + 8 * std::sin(phi3);
    if (!(std::fabs(r - gr) < reference::kTolerance + kRecomputeSlack &&
          std::fabs(zd - gz) < reference::kTolerance + kRecomputeSlack)) {
        fail("pose reaches r=%.9g z=%.9g, target r=%.9g z=%.9g (%a, %a, %a)", gr, gz, r, zd, x, y,
             z);
    }

    // The same through forward kinematics, in the scene frame: the target's x runs along
    // the scene's y and its y along the scene's x; a target with negative x is reached
    // mirrored through the vertical axis, as (-x, -y, z).
    const JointPositions j = CalcularArticulaciones(s.teta0, s.teta1, s.teta2, s.teta3);
    const double side = x < 0 ? -1.0 : 1.0;
    const double reach = reference::kTolerance + kFloatSlack;
    if (!(std::fabs(j.Ty - side * xd) < reach && std::fabs(j.Tx - side * yd) < reach &&
          std::fabs(j.Tz - zd) < reach)) {
        fail("gripper base (%.9g, %.9g, %.9g) misses the target (%a, %a, %a)", j.Tx, j.Ty, j.Tz, x,
             y, z);
    }
}

inline double distance(double ax, double ay, double az, double bx, double by, double bz) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz));
}

// Checks the joint positions of a pose. Requires finite, sound positions whenever the
// angles and the elevation sums formed in their precision are finite; angles so large
// that a sum overflows (beyond 1e38) are only required not to crash.
template <typename Angle>
void checkJoints(Angle t0, Angle t1, Angle t2, Angle t3, const JointPositions& j) {
    const Angle phi2 = t1 + t2;
    const Angle phi3 = phi2 + t3;
    if (!std::isfinite(t0) || !std::isfinite(t1) || !std::isfinite(phi2) || !std::isfinite(phi3) ||
        !std::isfinite(t2) || !std::isfinite(t3)) {
        return;
    }
    const double t[] = {static_cast<double>(t0), static_cast<double>(t1), static_cast<double>(t2),
                        static_cast<double>(t3)};
    const float coords[] = {j.Ex, j.Ey, j.Ez, j.Wx, j.Wy, j.Wz, j.Tx, j.Ty, j.Tz};
    for (float c : coords) {
        if (!std::isfinite(c)) {
            fail("non-finite joint position for angles %a %a %a %a", t[0], t[1], t[2], t[3]);
        }
    }
    // Each link keeps its length: 12, 10 and 8.
    const double l1 = distance(0, 0, 0, j.Ex, j.Ey, j.Ez);
    const double l2 = distance(j.Ex, j.Ey, j.Ez, j.Wx, j.Wy, j.Wz);
    const double l3 = distance(j.Wx, j.Wy, j.Wz, j.Tx, j.Ty, j.Tz);
    if (std::fabs(l1 - 12) > kFloatSlack || std::fabs(l2 - 10) > kFloatSlack ||
        std::fabs(l3 - 8) > kFloatSlack) {
        fail("link lengths %.9g %.9g %.9g for angles %a %a %a %a", l1, l2, l3, t[0], t[1], t[2],
             t[3]);
    }
    // Tilts run from 0 (straight up) to -3.1416 (straight down).
    const double tilts[] = {j.alfa1, j.alfa2, j.alfa3};
    for (double a : tilts) {
        if (!(a <= 0 && a >= -3.1416)) {
            fail("tilt %.17g out of range for angles %a %a %a %a", a, t[0], t[1], t[2], t[3]);
        }
    }
}

}  // namespace cinematica::fuzz
