#pragma once

#include <QLocale>
#include <QString>

#include <limits>
#include <vector>

namespace cinematica::test {

inline constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// One text and what it must read as in one number format: a number (kNone for none), and
// whether a target box (a float coordinate) and a joint box (degrees held as a float,
// and in radians as a float) take that number.
struct NumberText {
    const char* name;
    const char* locale;
    QString text;
    double number;
    bool coordinate;
    bool angle;
};

inline NumberText refused(const char* name, const char* locale, const QString& text) {
    return {name, locale, text, kNone, false, false};
}
inline NumberText number(const char* name, const char* locale, const QString& text, double value) {
    return {name, locale, text, value, true, true};
}
// A number, but beyond what a float holds: neither a coordinate nor an angle.
inline NumberText beyondFloat(const char* name, const char* locale, const QString& text,
                              double value) {
    return {name, locale, text, value, false, false};
}

// The texts a user may type into the screens' boxes, and what each is read as: the one
// table the reading functions and the screens' steps are both held to.
inline std::vector<NumberText> numberTexts() {
    const QString megabyteOfNines(1 << 20, QLatin1Char('9'));
    const QString megabyteOfZerosThen18 = QString(1 << 20, QLatin1Char('0')) + QStringLiteral("18");
    const QString paddedByAMegabyte = QString(1 << 19, QLatin1Char(' ')) + QStringLiteral("18") +
                                      QString(1 << 19, QLatin1Char(' '));

    std::vector<NumberText> all;
    for (const char* locale : {"en_US", "es_ES"}) {
        const bool comma = QLocale(QString::fromLatin1(locale)).decimalPoint() == u',';
        const QString dec = comma ? QStringLiteral(",") : QStringLiteral(".");
        const QString other = comma ? QStringLiteral(".") : QStringLiteral(",");
        all.push_back(refused("1 MB of nines", locale, megabyteOfNines));
        // Nothing a user types into these boxes is that long: refused without reading it.
        all.push_back(refused("1 MB of zeros, then 18", locale, megabyteOfZerosThen18));
        all.push_back(refused("18 padded with 1 MB of spaces", locale, paddedByAMegabyte));
        // Other digits only where the user's format writes them.
        all.push_back(refused("Arabic-Indic digits", locale, QString::fromUtf8("١٨")));
        all.push_back(refused("fullwidth digits", locale, QString::fromUtf8("１８")));
        all.push_back(number("whole", locale, QStringLiteral("5"), 5));
        all.push_back(number("negative", locale, QStringLiteral("-3"), -3));
        all.push_back(number("typographic minus", locale, QString::fromUtf8("−18"), -18));
        all.push_back(number("plus sign", locale, QStringLiteral("+18"), 18));
        all.push_back(number("plus sign, one digit", locale, QStringLiteral("+2"), 2));
        all.push_back(number("large but finite", locale, QStringLiteral("1e30"), 1e30));
        // Beyond the float range: no coordinate, and no angle either, since grados keeps
        // the angle in degrees as a float, although its radians would fit.
        all.push_back(beyondFloat("1e39", locale, QStringLiteral("1e39"), 1e39));
        all.push_back(beyondFloat("radians beyond float", locale, QStringLiteral("1e41"), 1e41));
        all.push_back(number("3e38", locale, QStringLiteral("3e38"), 3e38));
        all.push_back(refused("1e400", locale, QStringLiteral("1e400")));
        all.push_back(number("negative zero", locale, QStringLiteral("-0"), 0));
        all.push_back(refused("hexadecimal", locale, QStringLiteral("0x12")));
        all.push_back(number("surrounding spaces", locale, QStringLiteral("  18  "), 18));
        all.push_back(number("spaces around one digit", locale, QStringLiteral("  5 "), 5));
        all.push_back(
            number("tab and no-break space", locale, QString::fromUtf8("\t18\u00a0"), 18));
        all.push_back(refused("two commas", locale, QStringLiteral("18,0,0")));
        all.push_back(refused("two points", locale, QStringLiteral("18.0.0")));
        all.push_back(refused("two separators", locale, "1" + dec + "2" + dec + "3"));
        all.push_back(refused("lone point", locale, QStringLiteral(".")));
        all.push_back(refused("lone comma", locale, QStringLiteral(",")));
        all.push_back(refused("lone minus", locale, QStringLiteral("-")));
        all.push_back(refused("empty", locale, QString()));
        all.push_back(refused("only spaces", locale, QStringLiteral("   ")));
        all.push_back(refused("nan", locale, QStringLiteral("nan")));
        all.push_back(refused("inf", locale, QStringLiteral("inf")));
        all.push_back(refused("minus inf", locale, QStringLiteral("-inf")));
        all.push_back(refused("letters", locale, QStringLiteral("abc")));
        all.push_back(refused("letters after", locale, QStringLiteral("18abc")));
        all.push_back(refused("a letter after one digit", locale, QStringLiteral("5x")));
        all.push_back(refused("inner space", locale, QStringLiteral("1 8")));
        all.push_back(refused("inner space, small", locale, QStringLiteral("1 2")));
        all.push_back(number("own decimal separator", locale, "5" + dec + "5", 5.5));
        all.push_back(refused("other decimal separator", locale, "5" + other + "5"));
        all.push_back(number("exponent", locale, "12" + dec + "5e-1", 1.25));
        if (comma) {
            all.push_back(number("decimal comma", locale, QStringLiteral("18,5"), 18.5));
            all.push_back(refused("decimal point", locale, QStringLiteral("18.5")));
            all.push_back(number("decimal comma, 22,1", locale, QStringLiteral("22,1"), 22.1));
            all.push_back(refused("decimal point, 22.1", locale, QStringLiteral("22.1")));
        } else {
            all.push_back(number("decimal point", locale, QStringLiteral("18.5"), 18.5));
            all.push_back(refused("decimal comma", locale, QStringLiteral("18,5")));
            all.push_back(number("decimal point, 22.1", locale, QStringLiteral("22.1"), 22.1));
            all.push_back(refused("decimal comma, 22,1", locale, QStringLiteral("22,1")));
            all.push_back(number("negative decimal", locale, QStringLiteral("-0.5"), -0.5));
            all.push_back(refused("two commas, short", locale, QStringLiteral("1,2,3")));
            all.push_back(refused("hexadecimal, 0x10", locale, QStringLiteral("0x10")));
        }
        // Invisible direction marks around a minus sign, as right-to-left formats write
        // it, are no part of the number.
        all.push_back(number("left-to-right mark", locale, QString::fromUtf8("\u200e-18"), -18));
    }
    // German: a decimal comma, and the point groups thousands.
    all.push_back(number("decimal comma, spaces", "de_DE", QStringLiteral(" 22,1  "), 22.1));
    all.push_back(number("grouped thousands", "de_DE", QStringLiteral("1.234"), 1234));
    all.push_back(refused("two commas", "de_DE", QStringLiteral("1,2,3")));
    all.push_back(refused("inf", "de_DE", QStringLiteral("inf")));
    // Formats whose own digits or minus sign differ from the Latin ones.
    all.push_back(number("Arabic-Indic digits", "ar_EG", QString::fromUtf8("١٨"), 18));
    all.push_back(number("Arabic readout minus", "ar_EG", QString::fromUtf8("\u061c-٨٨"), -88));
    all.push_back(number("Arabic decimal", "ar_EG", QString::fromUtf8("١٨٫٥"), 18.5));
    all.push_back(number("Hebrew readout minus", "he_IL", QString::fromUtf8("\u200e-88"), -88));
    all.push_back(number("Persian readout minus", "fa_IR", QString::fromUtf8("\u200e−۸۸"), -88));
    // Where the float range ends, for a coordinate and for degrees held as a float.
    const char* en = "en_US";
    all.push_back(number("largest float", en, QStringLiteral("3.4028234e38"), 3.4028234e38));
    all.push_back(
        number("negative largest float", en, QStringLiteral("-3.4028234e38"), -3.4028234e38));
    all.push_back(
        beyondFloat("just beyond the largest float", en, QStringLiteral("3.41e38"), 3.41e38));
    all.push_back(number("tiny, underflows to zero", en, QStringLiteral("1e-60"), 1e-60));
    all.push_back(beyondFloat("radians fit, degrees do not", en, QStringLiteral("1.9e40"), 1.9e40));
    all.push_back(beyondFloat("radians beyond", en, QStringLiteral("2e40"), 2e40));
    all.push_back(
        beyondFloat("double overflow in the product", en, QStringLiteral("1.7e308"), 1.7e308));
    return all;
}

}  // namespace cinematica::test
