#include "NumberReading.h"

#include <cmath>
#include <limits>

#include <QLocale>

#include "AngleConversion.h"

namespace cinematica {

std::optional<float> toSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

std::optional<double> readNumber(const QString& text) {
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> readSingle(const QString& text) {
    const std::optional<double> value = readNumber(text);
    return value ? toSingle(*value) : std::nullopt;
}

std::optional<float> readDegreesAsRadians(const QString& text) {
    const std::optional<double> degrees = readNumber(text);
    // The same arithmetic as degreesToRadians, checked before it is stored as a float.
    if (!degrees || !toSingle(*degrees * kPi / 180.0)) {
        return std::nullopt;
    }
    return degreesToRadians(*degrees);
}

}  // namespace cinematica
