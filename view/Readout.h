#pragma once

#include <QLocale>
#include <QString>

namespace cinematica {

// Number texts of the readouts, in the user's number format: decimal separator, minus
// sign and digits of the locale, never a group separator or an exponent, never "-0".

// The value rounded to one decimal, an exact half (decided on the float's exact value,
// so 17.25 is a half and goes to 17.2) going to the even digit. A whole result is
// written without decimals ("18"), otherwise with one ("19.2").
QString tenthsText(float value, const QLocale& locale = QLocale());

// An angle in radians as whole degrees: angle * 180 (a float product for a float
// angle), then / 3.1416 in double precision, rounded to whole, a half going to the
// even number.
QString wholeDegreesText(float radians, const QLocale& locale = QLocale());
QString wholeDegreesText(double radians, const QLocale& locale = QLocale());

// A value that is already whole, written without decimals.
QString wholeText(double value, const QLocale& locale = QLocale());

}  // namespace cinematica
