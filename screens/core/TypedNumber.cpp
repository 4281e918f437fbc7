#include "TypedNumber.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "AngleConversion.h"
#include "Utf8.h"

namespace cinematica {

namespace {

// No number a user types into these boxes comes near this length, and none the screen
// writes does (the widest, a whole-degree readout of the largest angle, has 40 digits).
// Longer texts are refused before they are read at all. Counted in UTF-16 units, as the
// desktop's text boxes count them.
constexpr std::size_t kLongestNumberText = 255;

// Spaces as Unicode counts them (the separator categories and the old control spaces).
bool isSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Invisible marks that set the direction of the text around them. Right-to-left
// formats (Arabic, Persian, Hebrew, Urdu...) write their minus sign with one of them;
// they carry no part of the number.
bool isDirectionMark(char32_t c) {
    return c == 0x200E || c == 0x200F || c == 0x061C;
}

// The text without its surrounding spaces and without any direction mark, or nothing
// when it is too long to be a number.
std::optional<std::string> bareText(std::string_view text) {
    // Each UTF-16 unit takes at most three bytes, so a longer text is refused unread.
    if (text.size() > 3 * kLongestNumberText) {
        return std::nullopt;
    }
    const std::vector<Utf8Char> chars = utf8Chars(text);
    std::size_t units = 0;
    for (const Utf8Char& c : chars) {
        units += c.code >= 0x10000 ? 2 : 1;
    }
    if (units > kLongestNumberText) {
        return std::nullopt;
    }
    std::size_t first = 0;
    std::size_t last = chars.size();
    while (first < last && isSpace(chars[first].code)) {
        ++first;
    }
    while (last > first && isSpace(chars[last - 1].code)) {
        --last;
    }
    std::string bare;
    for (std::size_t i = first; i < last; ++i) {
        if (!isDirectionMark(chars[i].code)) {
            bare += chars[i].bytes;
        }
    }
    return bare;
}

}  // namespace

std::optional<float> toSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

std::optional<double> readNumber(std::string_view text, const NumberLocale& locale) {
    const std::optional<std::string> bare = bareText(text);
    if (!bare) {
        return std::nullopt;
    }
    const std::optional<double> value = locale.readNumber(*bare);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    // "-0" is zero: read without its sign, so that no readout built on it shows "-0".
    return *value == 0 ? 0.0 : *value;
}

std::optional<float> readSingle(std::string_view text, const NumberLocale& locale) {
    const std::optional<double> value = readNumber(text, locale);
    return value ? toSingle(*value) : std::nullopt;
}

std::optional<float> readDegreesAsRadians(std::string_view text, const NumberLocale& locale) {
    const std::optional<double> degrees = readNumber(text, locale);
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
