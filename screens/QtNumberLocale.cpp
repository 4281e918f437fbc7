/*
 * Takes the number symbols and the reading of typed text from the default QLocale.
 */
#include "QtNumberLocale.h"

#include <QLocale>
#include <QString>

#include "LocaleReadout.h"

namespace cinematica {

NumberSymbols QtNumberLocale::symbols() const {
    return numberSymbolsOf(QLocale());
}

std::optional<double> QtNumberLocale::readNumber(std::string_view text) const {
    bool ok = false;
    const double value = QLocale().toDouble(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), &ok);
    // The flag decides, not the value: a failed reading also yields 0.
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

}  // namespace cinematica
