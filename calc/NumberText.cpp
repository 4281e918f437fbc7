/*
 * Converts between text and numbers through std::from_chars and std::to_chars, which ignore the
 * locale, so the decimal separator is a point on any system. Reading goes through readNumber,
 * which turns each kind of bad text into its own error; readWholeNumber builds on it and reduces
 * those errors to nullopt. On the writing side, rounded trims what fixed produces, so both share
 * its handling of a negative zero.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "Quoting.h"

namespace cinematica {

namespace {

Error badNumber(std::string_view text, const char* problem) {
    return {exit_status::kBadInput, quotePrintable(text) + " " + problem};
}

}  // namespace

Error numberTooLong(std::string_view text) {
    return badNumber(text, ("es demasiado largo para un número (más de " +
                            std::to_string(kMaxNumberBytes) + " bytes)")
                               .c_str());
}

Expected<float> readNumber(std::string_view text) {
    if (text.size() > kMaxNumberBytes) {
        return numberTooLong(text);
    }
    std::string_view digits = text;
    // from_chars takes a minus sign but no plus sign; one sign, not two.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-' && digits[1] != '+') {
        digits.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        return badNumber(text, "está fuera del rango de un número de precisión simple");
    }
    // from_chars stops at the first character it cannot use, so "12abc" reads 12 with end short of
    // the text; comparing end refuses it. Empty text arrives here as an error too.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return badNumber(text, "no es un número");
    }
    // from_chars accepts "inf" and "nan" as valid floats, so they have to be turned away
    // separately.
    if (!std::isfinite(value)) {
        return badNumber(text, "no es un número finito");
    }
    return value;
}

std::optional<int> readWholeNumber(std::string_view text, int min, int max) {
    const Expected<float> number = readNumber(text);
    // The range is tested before the cast because converting a float outside int's range is
    // undefined. "1e2" and "100.0" both pass as 100, while "2.5" differs from its floor and is
    // refused.
    if (!number || *number != std::floor(*number) || *number < static_cast<float>(min) ||
        *number > static_cast<float>(max)) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::string significant(double value, int digits) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, result.ptr);
}

std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // A small negative such as -0.04 at one decimal comes out as "-0.0"; with nothing but signs,
    // zeros and points in it, it loses the minus and becomes "0.0". "-0.1" contains a 1 and keeps
    // it.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

std::string rounded(double value, int decimals) {
    std::string text = fixed(value, decimals);
    // Without a point the zeros are significant: "100" at 0 decimals must not become "1". With
    // one, "12.50" is cut to "12.5", and "3.00" to "3." and then "3".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

std::string shortest(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace cinematica
