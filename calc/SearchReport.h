#pragma once

#include <array>
#include <vector>

#include "InverseSearch.h"

namespace cinematica {

// The inverse search for one target followed through every shoulder candidate, with the
// search's own steps: how the target was prepared, what became of each candidate, and
// every accepted one, the first of which is the search's answer (and the screen's).
struct SearchReport {
    SearchTarget target;
    // By candidate, first to last; left as they are when the target itself is rejected.
    std::array<CandidateOutcome, kShoulderCandidates> outcomes{};
    std::vector<Solution> solutions;
};

SearchReport reportSearch(float x, float y, float z);

}  // namespace cinematica
