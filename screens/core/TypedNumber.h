#pragma once

#include <optional>
#include <string_view>

#include "ScreenControls.h"

namespace cinematica {

// Reading the numbers a user types into the inverse screen's boxes. A text is a number
// when the user's number format reads it, surrounding spaces (as Unicode counts them)
// and invisible direction marks taken out, as a finite value; every other text (empty,
// letters, a separator that the format does not allow there, "nan", "inf", anything
// longer than 255 UTF-16 units) is none, and the caller leaves its step undone.

// The value as a 32-bit float, or nothing when it is not finite or lies beyond the
// float range (where the conversion would overflow).
std::optional<float> toSingle(double value);

// A finite 64-bit number; "-0" reads as 0.
std::optional<double> readNumber(std::string_view text, const NumberLocale& locale);

// A target coordinate: the number converted to a 32-bit float. A value beyond the
// float range is no number here.
std::optional<float> readSingle(std::string_view text, const NumberLocale& locale);

// A joint angle typed in degrees: the 64-bit number × 3.1416 / 180, stored as a 32-bit
// float (degreesToRadians). An angle is no number when its radians would not fit a
// float, nor its degrees converted back (radiansToDegrees, as grados keeps them).
std::optional<float> readDegreesAsRadians(std::string_view text, const NumberLocale& locale);

}  // namespace cinematica
