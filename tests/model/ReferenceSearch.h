#pragma once

#include <vector>

#include "InverseSearch.h"

namespace cinematica::reference {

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

}  // namespace cinematica::reference
