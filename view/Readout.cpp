#include "Readout.h"

#include <cmath>

#include "AngleConversion.h"
#include "IsometricView.h"

namespace cinematica {

namespace {

QLocale withoutGroups(const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return plain;
}

// A rounded result of zero is written as zero, whatever its sign.
double unsignedZero(double value) {
    return value == 0.0 ? 0.0 : value;
}

QString wholeDegrees(double product, const QLocale& locale) {
    return wholeText(roundHalfEven(product / kPi), locale);
}

}  // namespace

QString wholeText(double value, const QLocale& locale) {
    // Fixed notation writes every digit of a whole double, however large.
    return withoutGroups(locale).toString(unsignedZero(value), 'f', 0);
}

QString tenthsText(float value, const QLocale& locale) {
    // Ten times a float is exact in double, so ties are judged on the float's value.
    const double tenths = roundHalfEven(static_cast<double>(value) * 10.0);
    if (std::fmod(tenths, 10.0) == 0.0) {
        // Exact: tenths is a multiple of ten.
        return wholeText(tenths / 10.0, locale);
    }
    // Not whole, so |value| < 2^23 and tenths / 10 is well within one decimal of
    // the exact tenth; fixed notation with one digit writes exactly that tenth.
    return withoutGroups(locale).toString(tenths / 10.0, 'f', 1);
}

QString wholeDegreesText(float radians, const QLocale& locale) {
    float product = radians * 180.0f;
    if (std::isinf(product) && std::isfinite(radians)) {
        // The float product overflows only beyond any real pose; the double product
        // keeps such an angle finite instead of showing an infinity.
        return wholeDegrees(static_cast<double>(radians) * 180.0, locale);
    }
    return wholeDegrees(product, locale);
}

QString wholeDegreesText(double radians, const QLocale& locale) {
    return wholeDegrees(radians * 180.0, locale);
}

}  // namespace cinematica
