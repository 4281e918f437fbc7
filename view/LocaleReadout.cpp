/*
 * Reads a Qt locale's symbols into a NumberSymbols, and wraps the text functions that take one:
 * each wrapper passes its value on with the locale's symbols and turns the UTF-8 result into a
 * QString.
 */
#include "LocaleReadout.h"

namespace cinematica {

NumberSymbols numberSymbolsOf(const QLocale& locale) {
    NumberSymbols format;
    format.decimalSeparator = locale.decimalPoint().toStdString();
    format.minusSign = locale.negativeSign().toStdString();
    // A zero outside the basic plane takes two UTF-16 units.
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    // An empty string leaves the default U'0'. One code point is enough, since the other digits
    // follow it: U+0660 stands for U+0660 to U+0669.
    if (!zero.isEmpty()) {
        format.zeroDigit = static_cast<char32_t>(zero.front());
    }
    return format;
}

QString tenthsText(float value, const QLocale& locale) {
    // The NumberSymbols argument picks the other overload, so this does not call itself.
    return QString::fromStdString(tenthsText(value, numberSymbolsOf(locale)));
}

QString wholeDegreesText(float radians, const QLocale& locale) {
    return QString::fromStdString(wholeDegreesText(radians, numberSymbolsOf(locale)));
}

QString wholeDegreesText(double radians, const QLocale& locale) {
    return QString::fromStdString(wholeDegreesText(radians, numberSymbolsOf(locale)));
}

QString wholeText(double value, const QLocale& locale) {
    return QString::fromStdString(wholeText(value, numberSymbolsOf(locale)));
}

}  // namespace cinematica
