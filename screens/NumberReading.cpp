#include "NumberReading.h"

#include <cmath>
#include <limits>

#include <QLocale>

#include "AngleConversion.h"

namespace cinematica {

namespace {

// No number a user types into these boxes comes near this length, and none the screen
// writes does (the widest, a whole-degree readout of the largest angle, has 40 digits).
// Longer texts are refused before they are read at all.
constexpr qsizetype kLongestNumberText = 255;

// Invisible marks that set the direction of the text around them. Qt writes the minus
// sign of right-to-left formats (Arabic, Persian, Hebrew, Urdu...) with one of them, but
// does not read its own output back; they carry no part of the number.
bool isDirectionMark(QChar c) {
    return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C);
}

}  // namespace

std::optional<float> toSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

std::optional<double> readNumber(const QString& text) {
    if (text.size() > kLongestNumberText) {
        return std::nullopt;
    }
    QString bare = text.trimmed();
    bare.removeIf(isDirectionMark);
    bool ok = false;
    const double value = QLocale().toDouble(bare, &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    // "-0" is zero: read without its sign, so that no readout built on it shows "-0".
    return value == 0 ? 0.0 : value;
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
    const float radians = degreesToRadians(*degrees);
    // grados keeps the angle in degrees as a float (radiansToDegrees), so that way back
    // must fit as well. This also keeps the scene's float sums of three angles finite.
    if (!toSingle(radians * 180.0 / kPi)) {
        return std::nullopt;
    }
    return radians;
}

}  // namespace cinematica
