#pragma once

#include <string>

#include "NumberSymbols.h"

namespace cinematica {

// Number texts of the readouts, UTF-8, in the given number format: its decimal
// separator, minus sign and digits, never a group separator or an exponent, never "-0".

// The value rounded to one decimal, an exact half (decided on the float's exact value,
// so 17.25 is a half and goes to 17.2) going to the even digit. A whole result is
// written without decimals ("18"), otherwise with one ("19.2").
std::string tenthsText(float value, const NumberSymbols& symbols);

// An angle in radians as whole degrees: angle * 180 (a float product for a float
// angle), then / 3.1416 in double precision, rounded to whole, a half going to the
// even number.
std::string wholeDegreesText(float radians, const NumberSymbols& symbols);
std::string wholeDegreesText(double radians, const NumberSymbols& symbols);

// A value that is already whole, written without decimals.
std::string wholeText(double value, const NumberSymbols& symbols);

}  // namespace cinematica
