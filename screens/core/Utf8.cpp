/*
 * Cuts a text into characters from left to right and always finishes, whatever the bytes. The lead
 * byte gives the length and the first bits of the code, each continuation byte adds six more, and
 * a check of the whole decides. The results point into the caller's bytes, which must outlive
 * them; an empty text gives an empty vector.
 */
#include "Utf8.h"

#include <cstddef>

namespace cinematica {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::vector<Utf8Char> utf8Chars(std::string_view text) {
    std::vector<Utf8Char> chars;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = kReplacement;
        char32_t smallest = 0;
        if (lead < 0x80) {
            code = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2, code = lead & 0x1F, smallest = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3, code = lead & 0x0F, smallest = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4, code = lead & 0x07, smallest = 0x10000;
        } else {
            length = 0;  // no sequence starts here
        }
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = isContinuation(byte);
            code = (code << 6) | (byte & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are no characters.
        valid = valid && code >= smallest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        // One byte is consumed, not the whole length, so decoding resumes at the very next byte:
        // ED A0 80 works out to 0xD800, a surrogate, and gives three replacement characters.
        if (!valid) {
            chars.push_back({kReplacement, text.substr(i, 1)});
            ++i;
            continue;
        }
        chars.push_back({code, text.substr(i, length)});
        i += length;
    }
    return chars;
}

}  // namespace cinematica
