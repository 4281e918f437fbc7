#pragma once

#include <string>

namespace cinematica {

// How a user's number format writes a number: its decimal separator, its minus sign
// (some formats write a direction mark or U+2212 there) and its digits, the ten
// consecutive code points from its zero. Texts are UTF-8. The default is the plain
// format with a decimal point, the one the companion and the C locale use.
struct NumberSymbols {
    std::string decimalSeparator = ".";
    std::string minusSign = "-";
    char32_t zeroDigit = U'0';
};

}  // namespace cinematica
