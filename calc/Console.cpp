/*
 * Keeps failure messages, a progress line that is rewritten in place and checked standard output
 * from getting in each other's way. progress leaves the cursor on an unfinished line and notes it
 * in progressShown_; report clears that line first, and endProgress closes it with a newline. The
 * output side relies on the stream's own state: once it has failed, outputGood and the methods
 * built on it give the error of status 5.
 */
#include "Console.h"

#include <unistd.h>
#include <istream>
#include <ostream>
#include <string>

#include "FdOutputBuffer.h"
#include "SystemReason.h"

namespace cinematica {

Console::Console(std::istream& in, std::ostream& out, std::ostream& err)
    : in_(in), out_(out), err_(err) {}

void Console::report(std::string_view message) {
    if (progressShown_) {
        // Back to the start of the progress line, which is cleared.
        err_ << "\r\033[K";
        progressShown_ = false;
    }
    err_ << "cinematica-calc: " << message << '\n' << std::flush;
}

void Console::progress(std::string_view message) {
    if (!errorIsTerminal()) {
        return;
    }
    // The clearing code follows the text, so a shorter message leaves no tail of a longer one.
    err_ << "\rcinematica-calc: " << message << "\033[K" << std::flush;
    progressShown_ = true;
}

void Console::endProgress() {
    if (progressShown_) {
        err_ << '\n' << std::flush;
        progressShown_ = false;
    }
}

bool Console::errorIsTerminal() {
    if (!errorIsTerminal_) {
        const auto* buffer = dynamic_cast<const FdOutputBuffer*>(err_.rdbuf());
        // An error stream over another kind of buffer, such as a string stream, counts as no
        // terminal, so progress writes nothing to it.
        errorIsTerminal_ = buffer != nullptr && ::isatty(buffer->fd()) == 1;
    }
    return *errorIsTerminal_;
}

int Console::fail(const Error& error) {
    report(error.message);
    return error.status;
}

Expected<void> Console::outputGood() const {
    if (!out_) {
        return outputFailed();
    }
    return {};
}

Expected<void> Console::flushOutput() {
    out_.flush();
    return outputGood();
}

Expected<void> Console::write(std::string_view text) {
    out_ << text;
    return flushOutput();
}

Error Console::outputFailed() const {
    std::string message = "no se pudo escribir la salida estándar";
    if (const auto* buffer = dynamic_cast<const FdOutputBuffer*>(out_.rdbuf())) {
        // With no error number to explain, the message ends without a colon.
        if (buffer->error() != 0) {
            message += ": ";
            message += systemReason(buffer->error());
        }
    }
    return {exit_status::kOutputFailed, message};
}

}  // namespace cinematica
