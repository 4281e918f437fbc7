#pragma once

#include <string>
#include <string_view>

#include "Error.h"

namespace cinematica {

// A text written to a file in full, through a temporary file beside it that is renamed
// over it only when every byte went out: a failure (exit status 4) leaves nothing
// half-written, and an existing file as it was.
Expected<void> writeTextFile(const std::string& path, std::string_view text);

// A whole text file, up to maxBytes of it; a missing, unreadable or larger file is bad
// input (exit status 1), named in the message.
Expected<std::string> readTextFile(const std::string& path, std::size_t maxBytes);

}  // namespace cinematica
