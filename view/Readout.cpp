#include "Readout.h"

#include <cmath>
#include <cstdio>

#include "AngleConversion.h"
#include "IsometricView.h"

namespace cinematica {

namespace {

void appendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Fixed notation with every digit of the value (a double has at most 309 before the
// point), then written with the given symbols and digits. An infinity keeps its letters
// after the minus sign; every NaN is "nan". printf writes the digits (the standard
// library of the web edition has no floating-point to_chars); whatever decimal
// separator the C locale gives it is replaced.
std::string fixedText(double value, int decimals, const NumberSymbols& symbols) {
    if (std::isnan(value)) {
        return "nan";
    }
    std::string text;
    if (std::signbit(value)) {
        text += symbols.minusSign;
    }
    if (std::isinf(value)) {
        return text + "inf";
    }
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
        return "nan";
    }
    bool separated = false;
    for (int i = 0; i < length; ++i) {
        const char c = buffer[i];
        if (c >= '0' && c <= '9') {
            appendUtf8(text, symbols.zeroDigit + static_cast<char32_t>(c - '0'));
        } else if (!separated) {
            text += symbols.decimalSeparator;
            separated = true;
        }
    }
    return text;
}

// A rounded result of zero is written as zero, whatever its sign.
double unsignedZero(double value) {
    return value == 0.0 ? 0.0 : value;
}

std::string wholeDegrees(double product, const NumberSymbols& symbols) {
    return wholeText(roundHalfEven(product / kPi), symbols);
}

}  // namespace

std::string wholeText(double value, const NumberSymbols& symbols) {
    return fixedText(unsignedZero(value), 0, symbols);
}

std::string tenthsText(float value, const NumberSymbols& symbols) {
    // Ten times a float is exact in double, so ties are judged on the float's value.
    const double tenths = roundHalfEven(static_cast<double>(value) * 10.0);
    if (std::fmod(tenths, 10.0) == 0.0) {
        // Exact: tenths is a multiple of ten.
        return wholeText(tenths / 10.0, symbols);
    }
    // Not whole, so |value| < 2^23 and tenths / 10 is well within one decimal of
    // the exact tenth; fixed notation with one digit writes exactly that tenth.
    return fixedText(tenths / 10.0, 1, symbols);
}

std::string wholeDegreesText(float radians, const NumberSymbols& symbols) {
    float product = radians * 180.0f;
    if (std::isinf(product) && std::isfinite(radians)) {
        // The float product overflows only beyond any real pose; the double product
        // keeps such an angle finite instead of showing an infinity.
        return wholeDegrees(static_cast<double>(radians) * 180.0, symbols);
    }
    return wholeDegrees(product, symbols);
}

std::string wholeDegreesText(double radians, const NumberSymbols& symbols) {
    return wholeDegrees(radians * 180.0, symbols);
}

}  // namespace cinematica
