/*
 * Writes numbers through the free functions of Readout.h and reads typed text back through the
 * default QLocale.
 */
#include "LocaleNumberFormat.h"

#include <QLocale>
#include <QString>

#include "Readout.h"

namespace cinematica {

std::string LocaleNumberFormat::wholeText(int value) const {
    // The qualified name picks the namespace's function; unqualified, it would find this member
    // instead.
    return cinematica::wholeText(value).toStdString();
}

std::string LocaleNumberFormat::tenthsText(float value) const {
    return cinematica::tenthsText(value).toStdString();
}

std::string LocaleNumberFormat::wholeDegreesText(float radians) const {
    return cinematica::wholeDegreesText(radians).toStdString();
}

std::string LocaleNumberFormat::wholeDegreesText(double radians) const {
    return cinematica::wholeDegreesText(radians).toStdString();
}

std::optional<double> LocaleNumberFormat::readNumber(std::string_view text) const {
    bool ok = false;
    const double value = QLocale().toDouble(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), &ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

}  // namespace cinematica
