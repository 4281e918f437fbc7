// Fuzzes the command-line companion's --tsv mode: the bytes after the first are the
// standard input, the first byte's low bit picks the command (directa or inversa).
//
// Properties: the exit code is 0 or 1 and is 1 exactly when an error was reported;
// every line that is not blank is answered by exactly one row or one error line; a row
// has the command's fields, finite numbers only, and for inversa one of the two
// verdicts with as many angles as it says.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Calculator.h"
#include "ModelChecks.h"

using namespace cinematica;
using namespace cinematica::fuzz;

namespace {

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

bool blank(const std::string& line) {
    return line.find_first_not_of(" \t\r\v\f") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool directa = (data[0] & 1) != 0;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::istringstream in(input);
    std::ostringstream out, err;
    Calculator calculator(in, out, err);
    const int status = calculator.run({directa ? "directa" : "inversa", "--tsv"});

    int answerable = 0;
    for (const std::string& line : splitOn(input, '\n')) {
        answerable += blank(line) ? 0 : 1;
    }
    const std::vector<std::string> rows = splitOn(out.str(), '\n');
    const std::vector<std::string> errors = splitOn(err.str(), '\n');
    if (status != Calculator::kOk && status != Calculator::kBadInput) {
        fail("exit code %d", status);
    }
    if ((status == Calculator::kBadInput) != !errors.empty()) {
        fail("exit code %d with %zu error lines", status, errors.size());
    }
    if (static_cast<int>(rows.size() + errors.size()) != answerable) {
        fail("%d lines to answer, %zu rows and %zu errors", answerable, rows.size(), errors.size());
    }
    for (const std::string& row : rows) {
        const std::vector<std::string> fields = splitOn(row, '\t');
        std::size_t numbers = fields.size();
        if (directa) {
            if (fields.size() != 16) {
                fail("directa row with %zu fields: %s", fields.size(), row.c_str());
            }
        } else {
            if (fields.size() < 5 || !isVerdict(fields[3].c_str())) {
                fail("inversa row without a verdict: %s", row.c_str());
            }
            const bool found = fields[3] == kSiHaySolucion;
            if (fields.size() != (found ? 9u : 5u) || (found == (fields[4] == "0"))) {
                fail("inversa row with %zu fields: %s", fields.size(), row.c_str());
            }
            numbers = 3;
        }
        for (std::size_t i = 0; i < numbers; ++i) {
            const double value = std::strtod(fields[i].c_str(), nullptr);
            if (!std::isfinite(value) || fields[i].empty()) {
                fail("non-finite number \"%s\" in row %s", fields[i].c_str(), row.c_str());
            }
        }
    }
    return 0;
}
