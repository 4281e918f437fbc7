#include "Quoting.h"

#include <cstdint>
#include <cstdio>

namespace cinematica {

namespace {

void appendHexByte(std::string& out, unsigned char byte) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
    out += buffer;
}

void appendCodePoint(std::string& out, std::uint32_t code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\u{%04X}", static_cast<unsigned>(code));
    out += buffer;
}

// Characters that print nothing visible or change how the rest of the line is shown:
// C1 controls, the soft hyphen, bidirectional marks and embeddings, zero-width and
// other format characters, line and paragraph separators, the byte-order mark.
bool invisible(std::uint32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0xAD || c == 0x061C || c == 0x180E ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

// Length of the well-formed UTF-8 sequence of a non-ASCII character at the start of
// text and its code point, or 0 when the bytes are not one (overlong forms,
// surrogates and values past U+10FFFF included).
std::size_t decodeUtf8(std::string_view text, std::uint32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    std::uint32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string quotePrintable(std::string_view raw, std::size_t maxBytes) {
    const bool cut = raw.size() > maxBytes;
    std::string_view text = raw.substr(0, maxBytes);
    std::string out = "\"";
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            text.remove_prefix(1);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            text.remove_prefix(1);
        } else if (c < 0x80) {
            appendHexByte(out, c);
            text.remove_prefix(1);
        } else {
            std::uint32_t code = 0;
            const std::size_t length = decodeUtf8(text, code);
            if (length == 0) {
                appendHexByte(out, c);
                text.remove_prefix(1);
            } else {
                if (invisible(code)) {
                    appendCodePoint(out, code);
                } else {
                    out += text.substr(0, length);
                }
                text.remove_prefix(length);
            }
        }
    }
    out += '"';
    if (cut) {
        out += "...";
    }
    return out;
}

}  // namespace cinematica
