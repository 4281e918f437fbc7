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

}  // namespace cinematica
