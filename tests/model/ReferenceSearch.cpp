/*
 * Finds joint angles that put links of length 12, 10 and 8 on a target by stepping the shoulder
 * down from its first angle and solving elbow and wrist in closed form for each step. A solution
 * is then run forwards again and kept only if it lands on the target inside the joint limits. Both
 * entry points share one template: one stops at the first accepted candidate, the other runs to
 * the end and returns only the trace.
 */
#include "ReferenceSearch.h"

#include <cmath>

namespace cinematica::reference {

namespace {

// The limits are degrees times 3.1416 / 180: 141.372 is 45 * 3.1416, so 45 degrees.
constexpr double kWaistLimit = 141.372 / 180;
constexpr double kFirstShoulder = 376.992 / 180;
constexpr double kShoulderEnd = 141.372 / 180;
constexpr double kShoulderStep = 0.005;
constexpr double kElbowLower = -314.16 / 180;
constexpr double kElbowUpper = -62.832 / 180;
constexpr double kWristLower = -109.956 / 180;
constexpr double kWristUpper = 157.08 / 180;
constexpr double kZeroSubstitute = 1e-20;

// The search as written, tracing the candidates into 'trace' when given; with
// kStopAtFirst false it goes on past the first accepted candidate to the last one. A
// template, so that the benchmarks' step-by-step search carries no test of it.
template <bool kStopAtFirst>
Solution search(float x, float y, float z, std::vector<CandidateTrace>* trace) {
    Solution none;
    // A NaN would slip past the waist test below, where both comparisons come out false.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
        return none;
    }
    // With x and y both zero the ratio becomes 1 and the waist 0.785398, just under the 0.7854
    // limit; with only x zero the waist is about 90 degrees either way and is refused.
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

    Solution first;
    double teta1 = kFirstShoulder;
    int candidate = 0;
    do {
        ++candidate;
        CandidateTrace step;
        step.candidate = candidate;
        step.teta1 = teta1;
        const double ex = 12 * std::cos(teta1);
        const double ez = 12 * std::sin(teta1);
        double dr = r - ex;
        const double dz = zd - ez;
        step.dr = dr;
        step.dz = dz;
        // Law of cosines for the wrist: dr = 18 and dz = 0 give (324 - 164) / 160 = 1, a straight
        // forearm and hand.
        double c = ((dr * dr + dz * dz) - 100) - 64;
        c = c / 160;
        if (c == 0.0) {
            c = kZeroSubstitute;
        }
        step.c = c;
        if (std::fabs(c) <= 1.0) {
            step.reached = true;
            // atan stays within 90 degrees of zero, so a negative c gives another angle than the
            // one sought: c = -0.5 becomes +60 degrees, not -120. The checks below reject it.
            const double teta3 = std::atan(-std::sqrt(1 - c * c) / c);
            if (dr == 0.0) {
                dr = kZeroSubstitute;
            }
            const double beta = std::atan(8 * std::sin(teta3) / (8 * std::cos(teta3) + 10));
            const double a = std::atan(dz / dr) - beta;
            const double teta2 = a - teta1;
            const double wr = 10 * std::cos(a) + ex;
            const double wz = 10 * std::sin(a) + ez;
            const double gr = 8 * std::cos(teta3 + a) + wr;
            const double gz = 8 * std::sin(teta3 + a) + wz;
            step.teta2 = teta2;
            step.teta3 = teta3;
            step.beta = beta;
            step.errorR = r - gr;
            step.errorZ = zd - gz;
            if (std::fabs(r - gr) < kTolerance && std::fabs(zd - gz) < kTolerance &&
                kElbowLower < teta2 && teta2 < kElbowUpper && kWristLower < teta3 &&
                teta3 < kWristUpper) {
                step.accepted = true;
                if (!first.found) {
                    first.found = true;
                    first.teta0 = teta0;
                    first.teta1 = teta1;
                    first.teta2 = teta2;
                    first.teta3 = teta3;
                    first.candidate = candidate;
                }
            }
        }
        // Stored before the early return, so that the trace includes the accepted candidate.
        if (trace != nullptr) {
            trace->push_back(step);
        }
        if (kStopAtFirst && first.found) {
            return first;
        }
        // Repeated subtraction carries its rounding along. Candidate 262, at about 0.7894, is the
        // last; the next, 0.7844, is below the end.
        teta1 = teta1 - kShoulderStep;
    } while (teta1 > kShoulderEnd);
    return first;
}

}  // namespace

Solution stepByStepSearch(float x, float y, float z, std::vector<CandidateTrace>* trace) {
    return search<true>(x, y, z, trace);
}

std::vector<CandidateTrace> traceEveryCandidate(float x, float y, float z) {
    std::vector<CandidateTrace> trace;
    search<false>(x, y, z, &trace);
    return trace;
}

}  // namespace cinematica::reference
