#pragma once

#include <string>
#include <string_view>

#include "Error.h"

namespace cinematica {

// Puts bytes in a file named by the raw bytes of a path, as the command line gave them
// (a name need not be valid UTF-8). A regular file, new or old, is replaced whole: the
// bytes go to a temporary file beside it, which is renamed over it only once all of
// them are written, so a failure leaves no half-written file and an older one as it
// was; a link to a regular file has its target replaced. A device, a named pipe or a
// socket (or a link to one) is written to as it is, and never replaced by a file.
class FileOutput {
  public:
    // The error's message is the reason alone, in Spanish (exit status 4).
    static Expected<void> write(const std::string& path, std::string_view bytes);

    // Whether the path names a folder; otherwise the reason it cannot be used as one.
    static Expected<void> checkFolder(const std::string& path);
};

}  // namespace cinematica
