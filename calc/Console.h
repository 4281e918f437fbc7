#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "Error.h"

namespace cinematica {

// A command's standard streams. Failures are reported on the error output, one line
// each; every write to the output is checked, and the first one that fails is an error
// of its own (exit status 5) that ends the run.
class Console {
  public:
    Console(std::istream& in, std::ostream& out, std::ostream& err);

    std::istream& in() { return in_; }
    std::ostream& out() { return out_; }

    // One line on the error output: the program's name and the message.
    void report(std::string_view message);
    // On a terminal, a line of progress that the next one replaces; nothing otherwise.
    void progress(std::string_view message);
    // Leaves the last line of progress standing.
    void endProgress();
    // Reports the error and gives its exit status.
    int fail(const Error& error);

    // Whether every write so far went out; it does not flush, so that checking after
    // each row costs nothing.
    Expected<void> outputGood() const;
    // Flushes the output and says whether everything was written.
    Expected<void> flushOutput();
    // Writes the text out at once, then as flushOutput.
    Expected<void> write(std::string_view text);

  private:
    Error outputFailed() const;

    // Whether the error output is a terminal, known the first time it matters.
    bool errorIsTerminal();

    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    std::optional<bool> errorIsTerminal_;
    bool progressShown_ = false;
};

}  // namespace cinematica
