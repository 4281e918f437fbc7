#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cinematica {

// Raw input quoted for an error message, so that whatever bytes a line or an argument
// holds, the message prints as plain text on a terminal: between double quotes, with
// printable ASCII and well-formed UTF-8 letters kept, a quote or backslash escaped, and
// everything else (control characters, escape sequences, NUL, invalid UTF-8, invisible
// or direction-changing characters) written as \xNN or \u{NNNN}. Longer input is cut
// after maxBytes of it and marked with "...".
std::string quotePrintable(std::string_view raw, std::size_t maxBytes = 80);

}  // namespace cinematica
