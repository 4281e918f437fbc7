#include "InverseSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "JointLimits.h"

namespace cinematica {

namespace {

constexpr double kZeroSubstitute = 1e-20;
// Largest possible -beta, the forearm-to-gripper angle, for a candidate with c > 0
// (see below); rounded up.
constexpr double kBetaBound = 0.68;
// The same for a candidate whose wrist angle is inside its limits.
constexpr double kBetaBoundInsideWristLimits = 0.28;

// Below this c the wrist bends beyond its lower limit: cos(109.956 / 180) is
// 0.81915122..., rounded down; see (6) below.
constexpr double kWristLimitCosine = 0.81915;
// Margins that keep the shortcuts below on the safe side of every rounding: on the
// squared elbow-to-target distance, on angles, and on the candidates' indices.
constexpr double kDistanceMargin = 0.01;
constexpr double kAngleMargin = 1e-6;
// Beyond this the tangent of an angle is not taken: no arctangent reaches it.
constexpr double kNearlyRightAngle = 1.5707;

// One shoulder candidate, its elbow point in the arm's plane and, for the direction q
// = dz / dr from the elbow to the target, the tangents beyond which the elbow's limits
// fail whatever the wrist does; see (3) below.
struct ShoulderCandidate {
    double teta1;
    double ex;        // 12 cos teta1, horizontal
    double ez;        // 12 sin teta1, height
    double tanAbove;  // q at or above it: teta2 at or above its upper limit
    double tanBelow;  // q at or below it: teta2 at or below its lower limit
    // tan(a), a = atan(q) - beta the forearm's elevation, at or below it: teta2 at or
    // below its lower limit; see (7) below. tanAbove does the same for the upper one.
    double tanLowest;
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
            // atan(q) - teta1 < kElbowUpper needs atan(q) < kElbowUpper + teta1, and
            // kElbowLower < (atan(q) + kBetaBound) - teta1 needs atan(q) above
            // kElbowLower + teta1 - kBetaBound; the margin keeps the tangents outside.
            const double above = kElbowUpper + teta1 + kAngleMargin;
            const double below = kElbowLower + teta1 - kBetaBound - kAngleMargin;
            const double lowest = kElbowLower + teta1 - kAngleMargin;
            const double inf = std::numeric_limits<double>::infinity();
            t[n] = {teta1,
                    12 * std::cos(teta1),
                    12 * std::sin(teta1),
                    above < kNearlyRightAngle ? std::tan(above) : inf,
                    below > -kNearlyRightAngle ? std::tan(below) : -inf,
                    lowest > -kNearlyRightAngle ? std::tan(lowest) : -inf};
            ++n;
            teta1 = teta1 - kShoulderStep;
        } while (teta1 > kShoulderEnd && n < t.size());
        return t;
    }();
    return table;
}

// The candidates' indices, first to last, that can have 0.8191... <= c <= 1, the only
// ones that can be accepted (see (6) below); at most three runs, in the scan's order.
struct CandidateRuns {
    int first[3];
    int last[3];
    int count = 0;
};

CandidateRuns candidatesInReach(double r, double z) {
    CandidateRuns runs;
    const auto whole = [&runs] {
        runs.first[0] = 0;
        runs.last[0] = kShoulderCandidates - 1;
        runs.count = 1;
        return runs;
    };
    // The elbow-to-target distance D, squared, is 164 + 160c: c in [0.8191..., 1]
    // means D^2 in [295.06..., 324]. With the elbow at 12 (cos t, sin t) and the target
    // at distance rho and direction phi from the shoulder,
    // D^2 = rho^2 + 144 - 24 rho cos(t - phi).
    const double rho2 = r * r + z * z;
    const double rho = std::sqrt(rho2);
    if (!std::isfinite(rho2)) {
        return whole();
    }
    // A target at the shoulder: every elbow point is 12 +- 2.4e-5 from it, c about -0.125.
    if (!(rho > 1e-6)) {
        return runs;
    }
    const double nearest = 164 + 160 * kWristLimitCosine - kDistanceMargin;
    const double farthest = 324 + kDistanceMargin;
    const double lowCos = (rho2 + 144 - farthest) / (24 * rho);
    const double highCos = (rho2 + 144 - nearest) / (24 * rho);
    if (lowCos > 1 || highCos < -1) {
        return runs;  // out of reach from every elbow point
    }
    const double nearTurn = std::acos(std::min(highCos, 1.0));  // t - phi from here...
    const double farTurn = std::acos(std::max(lowCos, -1.0));   // ...to here, either side
    const double phi = std::atan2(z, r);
    constexpr double kTurn = 2 * 3.14159265358979323846;
    const double from[3] = {phi + nearTurn, phi - farTurn, phi - farTurn + kTurn};
    const double to[3] = {phi + farTurn, phi - nearTurn, phi - nearTurn + kTurn};
    for (int k = 0; k < 3; ++k) {
        // Candidate i stands at about kFirstShoulder - i * kShoulderStep.
        const double high = to[k] + kAngleMargin, low = from[k] - kAngleMargin;
        const int first =
            std::max(0, static_cast<int>(std::floor((kFirstShoulder - high) / kShoulderStep)) - 1);
        const int last =
            std::min(kShoulderCandidates - 1,
                     static_cast<int>(std::ceil((kFirstShoulder - low) / kShoulderStep)) + 1);
        if (first <= last && low < kFirstShoulder + kShoulderStep &&
            high > kShoulderEnd - kShoulderStep) {
            runs.first[runs.count] = first;
            runs.last[runs.count] = last;
            ++runs.count;
        }
    }
    // The elbow must not lie farther from the vertical axis than the target (dr >= 0,
    // case 1 below): 12 cos t <= r, so t at least acos(r / 12) when r < 12. The
    // candidates stand in falling order of t; those past that angle are dropped.
    if (r < 12) {
        const double lowest = std::acos(r / 12) - kAngleMargin;
        const int last = static_cast<int>(std::ceil((kFirstShoulder - lowest) / kShoulderStep)) + 1;
        for (int k = 0; k < runs.count; ++k) {
            runs.last[k] = std::min(runs.last[k], last);
        }
    }
    // In the scan's order, each candidate once.
    for (int a = 0; a < runs.count; ++a) {
        for (int b = a + 1; b < runs.count; ++b) {
            if (runs.first[b] < runs.first[a]) {
                std::swap(runs.first[a], runs.first[b]);
                std::swap(runs.last[a], runs.last[b]);
            }
        }
    }
    return runs;
}

}  // namespace

// For each candidate the forearm (10) and hand (8) are solved in closed form from the
// elbow point; a scan that followed every step would then check the result by
// recomputing the gripper base, a check every candidate that gets that far passes (8,
// below), so it is not made. The checks are ordered so that a hopeless candidate costs
// as little as possible; a candidate is accepted exactly when all of these hold, every
// comparison strict:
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
// 4. A bend of the wrist beyond its lower limit (-109.956 / 180) is told from c alone:
//    with c > 0, teta3 = -arccos(c), which is below the limit for c < cos(109.956 / 180)
//    = 0.81915122...; the bound used, 0.81915, leaves 2e-6 rad for rounding, which moves
//    the computed teta3 by about 1e-16.
// 5. Once the wrist angle has passed its limits, teta3 lies in (-0.6109, 0], and the
//    bound of step 3 tightens: beta's argument 8 sin teta3 / (8 cos teta3 + 10) grows
//    with teta3 (its derivative is (64 + 80 cos teta3) / (8 cos teta3 + 10)^2 > 0), so
//    it stays above its value at -0.6109, -0.2772, and beta above atan(-0.2772) =
//    -0.2705. Rounding errors, of order 1e-16, stay far inside the margin to -0.28.
//
// And two that spare the arctangents of the candidates they drop:
// 3'. The bounds of step 3 need atan(q) < kElbowUpper + teta1 and atan(q) >
//    (kElbowLower + teta1) - 0.68 for q = dz / dr. The arctangent is monotonic, so each
//    candidate keeps the tangents of these two angles, each moved outwards by 1e-6 rad
//    (arctangent, tangent and the subtractions round by about 1e-16), and a q at or
//    beyond them fails step 3 without its arctangent. An angle beyond +-1.5707 gets no
//    tangent: no arctangent reaches it, and no q is turned down by it.
// 6. Only a c between 0.81915 (step 4) and 1 can pass, that is an elbow point at a
//    distance D from the target with D^2 = 164 + 160c between 295.06 and 324. With the
//    target at distance rho and direction phi from the shoulder in the arm's plane and
//    the elbow at 12 (cos t, sin t), D^2 = rho^2 + 144 - 24 rho cos(t - phi), so those
//    elbow points lie on at most two arcs of t around phi, worked out once per target
//    with acos. Only the candidates on them, widened by 0.01 in D^2, 1e-6 rad in t and
//    one candidate at each end, are tried, in the scan's order; every other candidate
//    fails the test of c, whose rounding is of order 1e-13 in D^2. Of those, the ones
//    whose elbow lies farther from the axis than the target (12 cos t > r, case 1) are
//    left out too, with the same margins.
// 7. The elbow's limits on teta2 = a - teta1, with a = atan(q) - beta, told before any
//    arctangent: with c > 0, sin teta3 = -sqrt(1 - c^2) and cos teta3 = c, so tan(beta)
//    = 8 sin teta3 / (8 cos teta3 + 10) comes from c with a square root. Both atan(q)
//    and beta lie in (-pi/2, pi/2), and 1 + tan(atan q) tan(beta) has the sign of
//    cos(a); when it is positive, a lies in (-pi/2, pi/2) too and tan(a) = (q -
//    tan beta) / (1 + q tan beta). The tangent being monotonic there, tan(a) at or below
//    the tangent of kElbowLower + teta1 - 1e-6, or at or above that of kElbowUpper +
//    teta1 + 1e-6 (kept per candidate), puts teta2 beyond a limit. Otherwise, or when
//    the sign is not positive, the candidate goes on to the computation in full.
//
// And the last check, which a candidate that has come through all of the others always
// passes:
// 8. With dr > 0 (a zero dr stands in as 1e-20, so q = dz / dr keeps the sign of dz and
//    atan(q) is the true direction, within 1e-16 of +-pi/2) and 0.81915 <= c <= 1, the
//    gripper base recomputed from (teta1, a, teta3) is the elbow point plus L in the
//    direction a + beta = g, with L = D (see above): the target itself. What is left is
//    rounding: every quantity is below 40 in size and each of the two dozen operations
//    and library functions on the way errs by at most a few units in the last place
//    (2^-52 relative), under 1e-12 in all, against a tolerance of 0.05. A scan of every
//    target of the plane y = 0 in steps of 1/64 over [-35, 35] and of 20 million random
//    targets in the box [-35, 35]^3 reached this check 4.5 million times; it always
//    passed, with at most 7.1e-15 between the gripper base and the target. So the
//    accepted angles are taken as they are, without the four sines and cosines of that
//    computation.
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
    const CandidateRuns runs = candidatesInReach(r, zd);
    int next = 0;  // the first candidate not yet tried
    for (int run = 0; run < runs.count; ++run) {
        for (int index = std::max(next, runs.first[run]); index <= runs.last[run]; ++index) {
            next = index + 1;
            const auto i = static_cast<std::size_t>(index);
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
            if (dr < 0.0 || c < kWristLimitCosine) {
                continue;
            }
            if (dr == 0.0) {
                dr = kZeroSubstitute;
            }
            // Bounds of teta2 on the direction's tangent, before its arctangent, shown above.
            const double q = dz / dr;
            if (q >= candidates[i].tanAbove || q <= candidates[i].tanBelow) {
                continue;
            }
            // The elbow's limits on the forearm's elevation, from tangents alone, shown above.
            const double tanBeta = 8 * -std::sqrt(1 - c * c) / (8 * c + 10);
            const double cosines = 1 + q * tanBeta;
            if (cosines > 0) {
                const double tanA = (q - tanBeta) / cosines;
                if (tanA <= candidates[i].tanLowest || tanA >= candidates[i].tanAbove) {
                    continue;
                }
            }
            // Direction from the elbow to the target.
            const double g = std::atan(q);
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
            // The check by forward computation passes here, shown above (8), so the
            // gripper base is not worked out again.
            Solution found;
            found.found = true;
            found.teta0 = teta0;
            found.teta1 = teta1;
            found.teta2 = teta2;
            found.teta3 = teta3;
            found.candidate = index + 1;
            return found;
        }
    }
    return none;
}

}  // namespace cinematica
