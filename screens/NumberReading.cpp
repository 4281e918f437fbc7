/*
 * Adapts the typed-number readers to QString: each call passes the text as UTF-8, with a
 * QtNumberLocale made for that call, to the overload that takes a locale.
 */
#include "NumberReading.h"

#include "QtNumberLocale.h"

namespace cinematica {

std::optional<double> readNumber(const QString& text) {
    return readNumber(text.toStdString(), QtNumberLocale());
}

std::optional<float> readSingle(const QString& text) {
    return readSingle(text.toStdString(), QtNumberLocale());
}

std::optional<float> readDegreesAsRadians(const QString& text) {
    return readDegreesAsRadians(text.toStdString(), QtNumberLocale());
}

}  // namespace cinematica
