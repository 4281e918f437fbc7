#pragma once

namespace cinematica {

inline constexpr const char* kSiHaySolucion = "SI hay solución";
inline constexpr const char* kNoHaySolucion = "NO hay solución";

inline constexpr int kShoulderCandidates = 262;

// The answer of the inverse search. The angles and the candidate are meaningful only
// when found is true.
struct Solution {
    bool found = false;
    double teta0 = 0, teta1 = 0, teta2 = 0, teta3 = 0;  // waist, shoulder, elbow, wrist
    int candidate = 0;  // 1-based index of the accepted shoulder candidate, 0 for none

    const char* verdict() const { return found ? kSiHaySolucion : kNoHaySolucion; }
};

// Searches joint angles that put the gripper base on the target (x, y, z). Here x runs
// along the arm's reach at waist 0 and y to the side a positive waist turns it to.
// The shoulder is scanned downwards from 120 degrees in steps of 0.005 rad; the first
// candidate whose closed-form elbow and wrist pass every check wins. Non-finite input
// has no solution.
Solution BuscarSolucion(float x, float y, float z);

// The search's steps, for a caller that reports how it went (the companion's
// explanation); BuscarSolucion runs exactly these. docs/inverse-search.md shows why each
// test rejects only what can never be accepted.

// The test that turned a target or a shoulder candidate down, in the order they are
// tried. A candidate that fails several is reported by the first.
enum class Rejection {
    None,               // accepted
    NotFinite,          // the target: a coordinate is infinite or not a number
    WaistLimits,        // the target: its direction is beyond the waist's +-45 degrees
    Reach,              // |c| > 1: forearm and hand cannot span elbow to target
    ElbowBeyondTarget,  // the elbow lies farther from the vertical axis than the target
    WristBentBack,      // c < 0: the closed form bends the wrist the other way
    WristLimits,        // the wrist angle is outside -35 to 50 degrees
    ElbowLimits,        // the elbow angle is outside -100 to -20 degrees
};

// The target as the candidates see it, after its zero guards and the waist angle.
struct SearchTarget {
    Rejection rejection = Rejection::None;  // None: the shoulder candidates are tried
    double teta0 = 0;                       // the waist angle
    double r = 0;                           // distance from the vertical axis
    double z = 0;                           // height
};

SearchTarget prepareTarget(float x, float y, float z);

// One shoulder candidate tried on a target whose rejection is None: its shoulder angle,
// the test that rejected it and, when accepted, the elbow and wrist angles.
struct CandidateOutcome {
    Rejection rejection = Rejection::Reach;
    double teta1 = 0, teta2 = 0, teta3 = 0;
};

// candidate: 1 to kShoulderCandidates, in the scan's order from 120 degrees down. The
// search tries only the candidates that can pass the test of c; any other comes out
// rejected here by Reach, ElbowBeyondTarget, WristBentBack or WristLimits.
CandidateOutcome examineCandidate(const SearchTarget& target, int candidate);

}  // namespace cinematica
