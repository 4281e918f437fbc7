#include "NumberReading.h"

#include "LocaleNumberFormat.h"

namespace cinematica {

std::optional<double> readNumber(const QString& text) {
    return readNumber(text.toStdString(), LocaleNumberFormat());
}

std::optional<float> readSingle(const QString& text) {
    return readSingle(text.toStdString(), LocaleNumberFormat());
}

std::optional<float> readDegreesAsRadians(const QString& text) {
    return readDegreesAsRadians(text.toStdString(), LocaleNumberFormat());
}

}  // namespace cinematica
