#include "Console.h"

#include <istream>
#include <ostream>
#include <string>

#include "FdOutputBuffer.h"
#include "SystemReason.h"

namespace cinematica {

Console::Console(std::istream& in, std::ostream& out, std::ostream& err)
    : in_(in), out_(out), err_(err) {}

void Console::report(std::string_view message) {
    err_ << "cinematica-calc: " << message << '\n' << std::flush;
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
        if (buffer->error() != 0) {
            message += ": ";
            message += systemReason(buffer->error());
        }
    }
    return {exit_status::kOutputFailed, message};
}

}  // namespace cinematica
