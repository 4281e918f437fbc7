#pragma once

#include <vector>

#include "InverseSearch.h"

namespace cinematica::reference {

// How far the recomputed gripper base may lie from the target, along the reach and in
// height, for a candidate to pass the check. The product's search proves the check and
// does not make it; the tests and the fuzzer hold its answers to it.
inline constexpr double kTolerance = 0.05;

// What the plain search computed for one shoulder candidate. The fields after
// 'reached' are only set when |c| <= 1, when the candidate is worked out in full.
struct CandidateTrace {
    int candidate = 0;  // 1-based
    double teta1 = 0;
    double dr = 0, dz = 0;  // elbow to target, before dr's zero guard
    double c = 0;           // after its zero guard
    bool reached = false;   // |c| <= 1
    double teta2 = 0, teta3 = 0;
    double beta = 0;                // angle between forearm and the elbow-to-gripper line
    double errorR = 0, errorZ = 0;  // target minus the recomputed gripper base
    bool accepted = false;
};

// The inverse search written step by step, with no shortcut and nothing computed ahead:
// the yardstick the product's search must match bit for bit. When 'trace' is given,
// every candidate tried is appended to it.
Solution stepByStepSearch(float x, float y, float z, std::vector<CandidateTrace>* trace = nullptr);

// Every candidate the plain search would try, not stopping at the first accepted one:
// empty when the waist is beyond its limits or the target is not finite.
std::vector<CandidateTrace> traceEveryCandidate(float x, float y, float z);

}  // namespace cinematica::reference
