#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Error.h"

namespace cinematica {

// Numbers as the companion reads and writes them: always with a point as the decimal
// separator, whatever the locale, and read one way wherever they come from (an
// argument, an option's value, a --tsv field).

// No number is written this long; a longer text is refused, not read in part.
inline constexpr std::size_t kMaxNumberBytes = 256;

// A finite float written in decimal or scientific form, with an optional sign ("+12",
// "-1.5e2"). The error (bad input) quotes the text and says what is wrong with it.
Expected<float> readNumber(std::string_view text);
// The error for a text longer than kMaxNumberBytes, quoting what is at hand of it.
Error numberTooLong(std::string_view text);
// A number read as readNumber reads it that is whole and from min to max.
std::optional<int> readWholeNumber(std::string_view text, int min, int max);

// Shortest text that reads back as the same value, to the given number of significant
// digits: 9 keeps every bit of a float, 17 of a double.
std::string significant(double value, int digits);
// Rounded to a fixed number of decimals; a value that rounds to zero has no sign.
std::string fixed(double value, int decimals);
// Rounded to at most the given decimals, trailing zeros dropped ("12.5", not "12.50").
std::string rounded(double value, int decimals);
// The shortest text that reads back as exactly this float.
std::string shortest(float value);

}  // namespace cinematica
