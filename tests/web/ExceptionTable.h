#pragma once

#include <array>
#include <string>
#include <vector>

#include "GlibcResults.h"
#include "LibmRecorder.h"

namespace cinematica::test {

// For every distinct argument noted, the C library's result beside the nearest double
// to the exact value (computed in quadruple precision with libquadmath and rounded once,
// as the web edition's RoundedMath does with its long double functions), and the
// arguments where the two differ, with the C library's result: the table the web
// edition compiles in.
struct ExceptionTable {
    std::array<std::vector<ListedResult>, kLibmFunctions> one;
    std::vector<ListedPairResult> atan2;
    std::array<std::size_t, kLibmFunctions + 1> distinct{};  // arguments met, atan2 last
    // Every distinct call met with glibc's result, for the page's own functions to be held
    // to: the function (0 to 4 as LibmFunction, 5 atan2), the bits of its arguments (y
    // and x for atan2, 0 and x for the others) and of glibc's result.
    struct Call {
        std::uint64_t function, y, x, result;
    };
    std::vector<Call> met;
    // Arguments whose exact value lies so near a midpoint between two doubles that the
    // quadruple-precision value cannot tell which is nearer; none is expected.
    std::vector<std::string> undecided;
    // Arguments where sincos, which the compiler calls for a sine and a cosine of one
    // argument, does not give what sin and cos give; the table would then not tell
    // which the desktop takes. None is expected.
    std::vector<std::string> sincosApart;
};

ExceptionTable findExceptions(const std::vector<RecordedArguments>& records, int threads);

// The calls met, as the binary file the page's check reads (web/RoundedMathCheck.cpp):
// four little-endian 64-bit words a call, as in ExceptionTable::Call.
bool writeCallsMet(const ExceptionTable& table, const std::string& file);

// The table as the C++ source web/GlibcResultTable.cpp; `made` says how it was made.
std::string tableSource(const ExceptionTable& table, const std::string& made);

const char* functionName(int function);  // "sin"... "acos", then "atan2"

}  // namespace cinematica::test
