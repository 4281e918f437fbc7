/*
 * Runs the inverse search for one target through each shoulder candidate instead of stopping at
 * the first that fits; a rejected target returns early, with no solutions.
 */
#include "SearchReport.h"

namespace cinematica {

SearchReport reportSearch(float x, float y, float z) {
    SearchReport report;
    report.target = prepareTarget(x, y, z);
    if (report.target.rejection != Rejection::None) {
        return report;
    }
    for (int candidate = 1; candidate <= kShoulderCandidates; ++candidate) {
        const CandidateOutcome outcome = examineCandidate(report.target, candidate);
        // Candidates count from 1 and the array from 0, so candidate 1 goes to outcomes[0].
        report.outcomes[static_cast<std::size_t>(candidate - 1)] = outcome;
        if (outcome.rejection == Rejection::None) {
            Solution s;
            s.found = true;
            s.teta0 = report.target.teta0;
            s.teta1 = outcome.teta1;
            s.teta2 = outcome.teta2;
            s.teta3 = outcome.teta3;
            s.candidate = candidate;
            report.solutions.push_back(s);
        }
    }
    return report;
}

}  // namespace cinematica
