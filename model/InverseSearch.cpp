#include "InverseSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "JointLimits.h"

namespace cinematica {

namespace {

constexpr double kZeroSubstitute = 1e-20;
// Largest possible -beta, the forearm-to-gripper angle, for a candidate with c > 0;
// rounded up (docs/inverse-search.md, the elbow's bounds).
constexpr double kBetaBound = 0.68;
// The same for a candidate whose wrist angle is inside its limits.
constexpr double kBetaBoundInsideWristLimits = 0.28;

// Below this c the wrist bends beyond its lower limit: cos(109.956 / 180) is
// 0.81915122..., rounded down.
constexpr double kWristLimitCosine = 0.81915;
// Margins that keep the shortcuts below on the safe side of every rounding: on the
// squared elbow-to-target distance, on angles, and on the candidates' indices.
constexpr double kDistanceMargin = 0.01;
constexpr double kAngleMargin = 1e-6;
// Beyond this the tangent of an angle is not taken: no arctangent reaches it.
constexpr double kNearlyRightAngle = 1.5707;

// One shoulder candidate, its elbow point in the arm's plane and, for the direction q
// = dz / dr from the elbow to the target, the tangents beyond which the elbow's limits
// fail whatever the wrist does.
struct ShoulderCandidate {
    double teta1;
    double ex;        // 12 cos teta1, horizontal
    double ez;        // 12 sin teta1, height
    double tanAbove;  // q at or above it: teta2 at or above its upper limit
    double tanBelow;  // q at or below it: teta2 at or below its lower limit
    // tan(a), a = atan(q) - beta the forearm's elevation, at or below it: teta2 at or
    // below its lower limit. tanAbove does the same for the upper one.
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
//
// Always inlined: with three callers gcc keeps it a call, which every search pays
// for with its guard check, a few per cent of a target answered after few candidates.
[[gnu::always_inline]] inline const ShoulderTable& shoulderCandidates() {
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

// The candidates' indices, first to last, that can have 0.8191... <= c <= 1 with the
// elbow no farther from the axis than the target, the only ones that can be accepted;
// at most three runs, in the scan's order.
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
    // The elbow must not lie farther from the vertical axis than the target (dr >= 0):
    // 12 cos t <= r, so t at least acos(r / 12) when r < 12. The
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

CandidateOutcome rejectedBy(Rejection test) {
    CandidateOutcome outcome;
    outcome.rejection = test;
    return outcome;
}

// Far out of reach of forearm and hand from this elbow point, told without the division:
// above 161 the quotient by 160 exceeds 1.006, and rounds to more than 1.
bool rejectedByFarReach(double cosineTimes160) {
    return std::fabs(cosineTimes160) > 161.0;
}

// The law of cosines: the cosine of the wrist bend that makes the elbow-to-gripper
// distance equal the elbow-to-target one, an exact zero replaced before it divides.
double wristCosine(double cosineTimes160) {
    const double c = cosineTimes160 / 160;
    return c == 0.0 ? kZeroSubstitute : c;
}

// Out of reach of forearm and hand from this elbow point (NaN included).
bool rejectedByReach(double c) {
    return !(std::fabs(c) <= 1.0);
}

// The elbow farther from the vertical axis than the target: the direction's one-argument
// arctangent points away from the target, and the gripper base lands at least 4 from it.
// A zero dr, 0 or -0, is not below 0 and goes on to its zero guard.
bool rejectedByElbowBeyondTarget(double dr) {
    return dr < 0.0;
}

// c < 0: the one-argument arctangent gives the wrist angle arccos(-c) instead of
// -arccos(c), beyond the wrist's upper limit or with the gripper base far from the target.
bool rejectedByWristBentBack(double c) {
    return c < 0.0;
}

// A bend of the wrist beyond its lower limit, told from c alone: teta3 = -arccos(c).
bool rejectedByWristCosine(double c) {
    return c < kWristLimitCosine;
}

// The elbow's limits on the direction q from the elbow to the target, before its
// arctangent: the elbow angle lies between atan(q) - teta1 and that plus kBetaBound.
bool rejectedByElbowDirection(double q, const ShoulderCandidate& candidate) {
    return q >= candidate.tanAbove || q <= candidate.tanBelow;
}

// The elbow's limits on the tangent of the forearm's elevation a = atan(q) - beta, with
// tan(beta) from c and a square root: the tangent rule holds when cos(a) > 0.
// Always inlined: tryCandidate is inlined into two callers, which leaves this test, the
// largest, a call of its own in each, and a target whose candidates mostly get this far
// ((-12.25, 0.5, 3)) 15 to 19 per cent slower.
[[gnu::always_inline]] inline bool rejectedByElbowTangent(double q, double c,
                                                          const ShoulderCandidate& candidate) {
    const double tanBeta = 8 * -std::sqrt(1 - c * c) / (8 * c + 10);
    const double cosines = 1 + q * tanBeta;
    if (!(cosines > 0)) {
        return false;
    }
    const double tanA = (q - tanBeta) / cosines;
    return tanA <= candidate.tanLowest || tanA >= candidate.tanAbove;
}

// The elbow's limits on bounds of its angle, from the direction g = atan(q): the angle
// lies between g - teta1 and (g + kBetaBound) - teta1.
bool rejectedByElbowBounds(double g, double teta1) {
    return !(g - teta1 < kElbowUpper) || !(kElbowLower < (g + kBetaBound) - teta1);
}

// The same lower bound, tighter once the wrist has passed its limits.
bool rejectedByElbowBoundInsideWristLimits(double g, double teta1) {
    return !(kElbowLower < (g + kBetaBoundInsideWristLimits) - teta1);
}

// The closed-form wrist angle: the hand's direction relative to the forearm.
double wristAngle(double c) {
    return std::atan(-std::sqrt(1 - c * c) / c);
}

bool rejectedByWristLimits(double teta3) {
    return !(kWristLower < teta3 && teta3 < kWristUpper);
}

// The closed-form elbow angle: the forearm's elevation a = g - beta, beta the angle
// between the forearm and the line from the elbow to the gripper base, less teta1.
// Always inlined, like the candidate's tests and the target's steps: as calls they
// cost the worst-case targets a few per cent.
[[gnu::always_inline]] inline double elbowAngle(double g, double teta3, double teta1) {
    const double beta = std::atan(8 * std::sin(teta3) / (8 * std::cos(teta3) + 10));
    const double a = g - beta;
    return a - teta1;
}

bool rejectedByElbowLimits(double teta2) {
    return !(kElbowLower < teta2 && teta2 < kElbowUpper);
}

// One candidate through the search's tests: the reach of forearm and hand first, then the
// check of the closed-form angles, whose parts come cheapest and most often failed
// first (the two wrong branches of the closed form, the wrist's bend told from c, the
// elbow's limits on bounds, the wrist's and the elbow's own limits). Every formula
// keeps its own order of operations, so the accepted angles are the bits a scan that
// worked every candidate out in full would get. Such a scan would also recompute the
// gripper base; every candidate that gets that far passes that check, so it is not made.
[[gnu::always_inline]] inline CandidateOutcome tryCandidate(const SearchTarget& target,
                                                            const ShoulderCandidate& candidate) {
    const double teta1 = candidate.teta1;
    double dr = target.r - candidate.ex;
    const double dz = target.z - candidate.ez;
    const double cosineTimes160 = ((dr * dr + dz * dz) - 100) - 64;
    if (rejectedByFarReach(cosineTimes160)) {
        return rejectedBy(Rejection::Reach);
    }
    const double c = wristCosine(cosineTimes160);
    if (rejectedByReach(c)) {
        return rejectedBy(Rejection::Reach);
    }
    // One branch in the search, which only needs to know that a test failed; which one
    // is worked out for a report (and dropped by the compiler in the search's loop).
    if (rejectedByElbowBeyondTarget(dr) || rejectedByWristCosine(c)) {
        return rejectedBy(rejectedByElbowBeyondTarget(dr) ? Rejection::ElbowBeyondTarget
                          : rejectedByWristBentBack(c)    ? Rejection::WristBentBack
                                                          : Rejection::WristLimits);
    }
    if (dr == 0.0) {
        dr = kZeroSubstitute;
    }
    const double q = dz / dr;
    if (rejectedByElbowDirection(q, candidate) || rejectedByElbowTangent(q, c, candidate)) {
        return rejectedBy(Rejection::ElbowLimits);
    }
    const double g = std::atan(q);
    if (rejectedByElbowBounds(g, teta1)) {
        return rejectedBy(Rejection::ElbowLimits);
    }
    const double teta3 = wristAngle(c);
    if (rejectedByWristLimits(teta3)) {
        return rejectedBy(Rejection::WristLimits);
    }
    if (rejectedByElbowBoundInsideWristLimits(g, teta1)) {
        return rejectedBy(Rejection::ElbowLimits);
    }
    const double teta2 = elbowAngle(g, teta3, teta1);
    if (rejectedByElbowLimits(teta2)) {
        return rejectedBy(Rejection::ElbowLimits);
    }
    return {Rejection::None, teta1, teta2, teta3};
}

// The target's zero guards, waist angle and distance from the axis.
[[gnu::always_inline]] inline SearchTarget guardedTarget(float x, float y, float z) {
    SearchTarget target;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
        target.rejection = Rejection::NotFinite;
        return target;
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
        target.rejection = Rejection::WaistLimits;
        return target;
    }
    if (teta0 == 0.0) {
        teta0 = kZeroSubstitute;
    }
    const double xd = x, yd = y;
    target.teta0 = teta0;
    target.r = std::sqrt(yd * yd + xd * xd);
    target.z = z;
    return target;
}

}  // namespace

SearchTarget prepareTarget(float x, float y, float z) {
    return guardedTarget(x, y, z);
}

CandidateOutcome examineCandidate(const SearchTarget& target, int candidate) {
    CandidateOutcome outcome =
        tryCandidate(target, shoulderCandidates()[static_cast<std::size_t>(candidate - 1)]);
    outcome.teta1 = shoulderCandidates()[static_cast<std::size_t>(candidate - 1)].teta1;
    return outcome;
}

// The candidates are tried in the scan's order, from 120 degrees down, and the first
// accepted wins; those that cannot pass the test of c are not tried at all.
Solution BuscarSolucion(float x, float y, float z) {
    const SearchTarget target = guardedTarget(x, y, z);
    if (target.rejection != Rejection::None) {
        return {};
    }
    const ShoulderTable& candidates = shoulderCandidates();
    const CandidateRuns runs = candidatesInReach(target.r, target.z);
    int next = 0;  // the first candidate not yet tried
    for (int run = 0; run < runs.count; ++run) {
        for (int index = std::max(next, runs.first[run]); index <= runs.last[run]; ++index) {
            next = index + 1;
            const CandidateOutcome outcome =
                tryCandidate(target, candidates[static_cast<std::size_t>(index)]);
            if (outcome.rejection == Rejection::None) {
                Solution found;
                found.found = true;
                found.teta0 = target.teta0;
                found.teta1 = outcome.teta1;
                found.teta2 = outcome.teta2;
                found.teta3 = outcome.teta3;
                found.candidate = index + 1;
                return found;
            }
        }
    }
    return {};
}

}  // namespace cinematica
