#pragma once

#include <string>
#include <string_view>

#include "Error.h"

namespace cinematica {

// Marks a student's answers against an exercise key, both in the tab-separated form
// `ejercicio` writes (clave.tsv, and respuestas.tsv with the answers filled in): one
// line per case, bien or mal with the expected value, then the total.
//
// Answers are compared at the screens' rounding: x, y and z to tenths, angles to whole
// degrees, a student's figure with more decimals rounded half to even on its decimal
// digits first. A decimal comma, spaces around the fields, spaces instead of tabs,
// blank lines and a missing header are forgiven; a line or a field that cannot be read,
// a case that is not the key's, or a case answered twice is an error naming its file,
// line and field (bad input).
struct Marking {
    std::string report;
    int cases = 0;
    int right = 0;
};

Expected<Marking> markAnswers(std::string_view key, std::string_view keyName,
                              std::string_view answers, std::string_view answersName);

// A decimal number text ("-12.25", "12,25", "+3") rounded to the given number of
// decimals, half to even, in units of the last one kept: 1225 for "12.25" at 2,
// 122 for "12.25" at 1. Nothing for a text that is not such a number.
std::optional<long long> roundedDecimal(std::string_view text, int decimals);

}  // namespace cinematica
