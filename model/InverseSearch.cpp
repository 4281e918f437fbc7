#include "InverseSearch.h"

#include <array>
#include <cmath>

#include "JointLimits.h"

namespace cinematica {

namespace {

constexpr double kZeroSubstitute = 1e-20;
// Largest possible -beta, the forearm-to-gripper angle, for a candidate with c > 0
// (see below); rounded up.
constexpr double kBetaBound = 0.68;
// The same for a candidate whose wrist angle is inside its limits.
constexpr double kBetaBoundInsideWristLimits = 0.28;
// Below this c the wrist bends beyond its lower limit (see below).
constexpr double kWristBendCosine = 0.8;

// One shoulder candidate and its elbow point in the arm's plane.
struct ShoulderCandidate {
    double teta1;
    double ex;  // 12 cos teta1, horizontal
    double ez;  // 12 sin teta1, height
};

using ShoulderTable = std::array<ShoulderCandidate, kShoulderCandidates>;

// The shoulder candidates do not depend on the target, so they and their elbow points
// are worked out once, on first use (a function-local static: initialised once, safely
// for concurrent callers). Each angle is the one before it minus the step, a repeated
// subtraction that rounds differently from first - k * step, and cos and sin of the
// same double give the same result whenever they are taken, so every search sees
// exactly the numbers a scan that stepped down by itself would compute.
//
// The start goes through a volatile so that the compiler cannot work the table out
// while compiling: it would take its own correctly rounded sin and cos, and the C
// library's differ in the last bit for two of the candidates (the 11th and 170th).
const ShoulderTable& shoulderCandidates() {
    static const ShoulderTable table = [] {
        ShoulderTable t{};
        volatile double first = kFirstShoulder;
        double teta1 = first;
        std::size_t n = 0;
        do {
            t[n] = {teta1, 12 * std::cos(teta1), 12 * std::sin(teta1)};
            ++n;
            teta1 = teta1 - kShoulderStep;
        } while (teta1 > kShoulderEnd && n < t.size());
        return t;
    }();
    return table;
}

}  // namespace

// For each candidate the forearm (10) and hand (8) are solved in closed form from the
// elbow point and the result is checked by recomputing the gripper base. The checks are
// ordered so that a hopeless candidate costs as little as possible; a candidate is
// accepted exactly when all of these hold, every comparison strict:
//   |r - gr| < 0.05, |z - gz| < 0.05, elbow limits on teta2, wrist limits on teta3.
// Every formula keeps its own order of operations, so the accepted angles are the same
// bits whichever checks were done first.
//
// Two kinds of candidate with |c| <= 1 are dropped before any trigonometry, because
// they can never pass. Both follow from where the recomputed gripper base lands: the
// wrist angle's arctangent and beta put it on the line through the elbow in the
// direction atan(dz / dr) (10 + 8 cos teta3 >= 2 > 0, so beta is the true angle between
// forearm and elbow-to-gripper line), at the distance L = sqrt(164 + 160 cos teta3)
// from the elbow. The target is at D = sqrt(dr^2 + dz^2) = sqrt(164 + 160c) from the
// elbow, so |c| <= 1 gives D >= 2 and L >= 2. Passing the tolerance needs the gripper
// base within 0.05 * sqrt(2) < 0.071 of the target; rounding moves it by about 1e-14.
//
// 1. dr < 0, the elbow lies farther from the vertical axis than the target: the one-
//    argument arctangent atan(dz / dr) points from the elbow away from the target, so
//    the gripper base lands on the far side of the elbow, D + L >= 4 from the target.
//    (A zero dr, 0 or -0, is not below 0 and goes on to its zero guard.)
// 2. c < 0 (and dr >= 0): the arctangent gives teta3 = arccos(-c), between 0 and pi/2,
//    in place of -arccos(c). Either teta3 >= 50 degrees, which the wrist limit rejects,
//    or cos teta3 = -c > cos(50 degrees) > 0.64: then L^2 - D^2 = -320c > 205 with
//    D < sqrt(164 - 102.4) < 7.9 and L <= 18, so the gripper base lands
//    L - D > 205 / 25.9 > 7.9 beyond the target.
//
// Two more need no such geometry:
// 3. The elbow limits are tried on bounds of teta2 before the wrist's trigonometry.
//    With c > 0 the wrist angle lies in [-pi/2, 0], so sin teta3 is in [-1, 0] and
//    cos teta3 >= 0: beta = atan(8 sin teta3 / (8 cos teta3 + 10)) has an argument in
//    [-0.8, 0] and lies in [atan(-0.8), 0] = [-0.6748, 0], inside [-0.68, 0]. So the
//    exact a = g - beta, g = atan(dz / dr), lies in [g, g + 0.68], and rounding, being
//    monotonic, keeps the computed teta2 = (g - beta) - teta1 between the computed
//    g - teta1 and (g + 0.68) - teta1. When the lower bound is at or above the elbow's
//    upper limit, or the upper bound at or below its lower limit, teta2 fails too.
// 4. A bend of the wrist beyond its lower limit (-35 degrees) is told from c alone:
//    for 0 < c < 0.8, sqrt(1 - c^2) > 0.6 and -sqrt(1 - c^2) / c < -0.75, so
//    teta3 < atan(-0.75) = -0.6435, well below the limit -0.6109.
// 5. Once the wrist angle has passed its limits, teta3 lies in (-0.6109, 0], and the
//    bound of step 3 tightens: beta's argument 8 sin teta3 / (8 cos teta3 + 10) grows
//    with teta3 (its derivative is (64 + 80 cos teta3) / (8 cos teta3 + 10)^2 > 0), so
//    it stays above its value at -0.6109, -0.2772, and beta above atan(-0.2772) =
//    -0.2705. Rounding errors, of order 1e-16, stay far inside the margin to -0.28.
Solution BuscarSolucion(float x, float y, float z) {
    Solution none;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
        return none;
    }
    // Nested guards: y is only looked at when x was zero, z only when y was too.
    if (x == 0.0f) {
        x = static_cast<float>(kZeroSubstitute);
        if (y == 0.0f) {
            y = static_cast<float>(kZeroSubstitute);
            if (z == 0.0f) {
                z = static_cast<float>(kZeroSubstitute);
            }
        }
    }
    double teta0 = std::atan(static_cast<double>(y) / static_cast<double>(x));
    if (teta0 > kWaistLimit || teta0 < -kWaistLimit) {
        return none;
    }
    if (teta0 == 0.0) {
        teta0 = kZeroSubstitute;
    }
    const double xd = x, yd = y, zd = z;
    const double r = std::sqrt(yd * yd + xd * xd);

    const ShoulderTable& candidates = shoulderCandidates();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const double teta1 = candidates[i].teta1;
        const double ex = candidates[i].ex;
        const double ez = candidates[i].ez;
        double dr = r - ex;
        const double dz = zd - ez;
        const double cosineTimes160 = ((dr * dr + dz * dz) - 100) - 64;
        // Far out of reach of forearm and hand from this elbow point, told without the
        // division: above 161 the quotient by 160 exceeds 1.006, and rounds to more than 1.
        if (std::fabs(cosineTimes160) > 161.0) {
            continue;
        }
        double c = cosineTimes160 / 160;
        if (c == 0.0) {
            c = kZeroSubstitute;
        }
        // Out of reach of forearm and hand from this elbow point.
        if (!(std::fabs(c) <= 1.0)) {
            continue;
        }
        // The two hopeless cases shown above, and a wrist bent beyond its limit.
        if (dr < 0.0 || c < kWristBendCosine) {
            continue;
        }
        if (dr == 0.0) {
            dr = kZeroSubstitute;
        }
        // Direction from the elbow to the target.
        const double g = std::atan(dz / dr);
        // Bounds of teta2, shown above.
        if (!(g - teta1 < kElbowUpper) || !(kElbowLower < (g + kBetaBound) - teta1)) {
            continue;
        }
        const double teta3 = std::atan(-std::sqrt(1 - c * c) / c);
        if (!(kWristLower < teta3 && teta3 < kWristUpper)) {
            continue;
        }
        if (!(kElbowLower < (g + kBetaBoundInsideWristLimits) - teta1)) {
            continue;
        }
        const double beta = std::atan(8 * std::sin(teta3) / (8 * std::cos(teta3) + 10));
        const double a = g - beta;
        const double teta2 = a - teta1;
        if (!(kElbowLower < teta2 && teta2 < kElbowUpper)) {
            continue;
        }
        // Check by forward computation.
        const double wr = 10 * std::cos(a) + ex;
        const double wz = 10 * std::sin(a) + ez;
        const double gr = 8 * std::cos(teta3 + a) + wr;
        const double gz = 8 * std::sin(teta3 + a) + wz;
        if (std::fabs(r - gr) < kTolerance && std::fabs(zd - gz) < kTolerance) {
            Solution found;
            found.found = true;
            found.teta0 = teta0;
            found.teta1 = teta1;
            found.teta2 = teta2;
            found.teta3 = teta3;
            found.candidate = static_cast<int>(i) + 1;
            return found;
        }
    }
    return none;
}

}  // namespace cinematica
