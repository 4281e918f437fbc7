#pragma once

#include <string_view>
#include <vector>

namespace cinematica {

// One character of a UTF-8 text: its code point and the bytes that spell it. A byte
// that starts no valid sequence is a character of its own, U+FFFD, spelt by that byte.
struct Utf8Char {
    char32_t code;
    std::string_view bytes;
};

std::vector<Utf8Char> utf8Chars(std::string_view text);

}  // namespace cinematica
