#pragma once

namespace cinematica {

// The program's value of pi. Every conversion and every angle constant uses this
// literal, never a library constant: the screens, the search and the companion all
// work with the one value, so an angle converted anywhere is the same float.
inline constexpr double kPi = 3.1416;

// degrees * 3.1416 / 180, worked out in double precision and stored as a float.
float degreesToRadians(double degrees);

// radians * 180 / 3.1416, worked out in double precision and stored as a float.
// Not the exact inverse of degreesToRadians: 120 degrees comes back as 119.99999.
float radiansToDegrees(double radians);

}  // namespace cinematica
