#pragma once

namespace cinematica {

// The limits the inverse search holds a pose to, in radians, and the shoulder scan it
// makes. Each angle is written as degrees * 3.1416 over 180 and evaluated as that
// quotient, so these are the very doubles the search compares against; anything that
// checks a pose the search returned takes them from here.
inline constexpr double kWaistLimit = 141.372 / 180;     // 45 degrees either way, included
inline constexpr double kFirstShoulder = 376.992 / 180;  // 120 degrees, the first candidate
inline constexpr double kShoulderEnd = 141.372 / 180;    // 45 degrees, never tried itself
inline constexpr double kShoulderStep = 0.005;           // from one candidate to the next
inline constexpr double kElbowLower = -314.16 / 180;     // -100 degrees, excluded
inline constexpr double kElbowUpper = -62.832 / 180;     // -20 degrees, excluded
inline constexpr double kWristLower = -109.956 / 180;    // -35 degrees, excluded
inline constexpr double kWristUpper = 157.08 / 180;      // 50 degrees, excluded

// How far the gripper base recomputed from a candidate may lie from the target, along
// the reach and in height, for the candidate to be accepted.
inline constexpr double kTolerance = 0.05;

}  // namespace cinematica
