#pragma once

namespace cinematica {

// The inverse search's joint limits and its shoulder scan, in radians. Each angle is
// written as degrees * 3.1416 over 180 and evaluated in double as that quotient. A pose
// the search accepts has its waist within kWaistLimit either way and its elbow and wrist
// strictly inside their limits; the shoulder has no limit of its own beyond the scan.
// The search also tests candidates on bounds worked out from these (tangents, a cosine),
// which docs/inverse-search.md derives.
inline constexpr double kWaistLimit = 141.372 / 180;     // 45 degrees either way, included
inline constexpr double kFirstShoulder = 376.992 / 180;  // 120 degrees, the first candidate
inline constexpr double kShoulderEnd = 141.372 / 180;    // 45 degrees, never tried itself
inline constexpr double kShoulderStep = 0.005;           // from one candidate to the next
inline constexpr double kElbowLower = -314.16 / 180;     // -100 degrees, excluded
inline constexpr double kElbowUpper = -62.832 / 180;     // -20 degrees, excluded
inline constexpr double kWristLower = -109.956 / 180;    // -35 degrees, excluded
inline constexpr double kWristUpper = 157.08 / 180;      // 50 degrees, excluded

}  // namespace cinematica
