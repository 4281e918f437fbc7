#pragma once

#include <QLocale>
#include <QString>

#include "NumberSymbols.h"
#include "Readout.h"

namespace cinematica {

// The number format of a Qt locale: its decimal separator, minus sign and digits.
NumberSymbols numberSymbolsOf(const QLocale& locale = QLocale());

// The readout texts of Readout.h in a Qt locale's format, by default the user's.
QString tenthsText(float value, const QLocale& locale = QLocale());
QString wholeDegreesText(float radians, const QLocale& locale = QLocale());
QString wholeDegreesText(double radians, const QLocale& locale = QLocale());
QString wholeText(double value, const QLocale& locale = QLocale());

}  // namespace cinematica
