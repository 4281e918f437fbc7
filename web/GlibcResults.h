#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace cinematica {

// The desktop takes its trigonometry from the C library (glibc on Debian), whose result
// is not the nearest double for a few arguments in a thousand. The web edition computes
// the nearest double (RoundedMath.cpp) and, so that it gives the desktop's very bits,
// looks up first whether the argument is one of those the program's bars can lead to
// where glibc's result is another: the table GlibcResultTable.cpp lists them, generated
// by tests/web's trig-exceptions tool from the calls the desktop's own code makes. glibc
// picks its code by the processor, and the last bits of its builds differ: the table is
// of the one for processors with FMA and AVX2, as its second line says.
//
// Arguments and results are kept as the bit patterns of their doubles, so that -0 and
// +0 stay apart; each list is sorted by its argument's bits.
enum class TrigFunction { sin, cos, tan, atan, acos };

struct ListedResult {
    std::uint64_t argument;
    std::uint64_t result;
};

// atan2(y, x), sorted by y's bits, then x's.
struct ListedPairResult {
    std::uint64_t y;
    std::uint64_t x;
    std::uint64_t result;
};

// The lists (defined in the generated GlibcResultTable.cpp).
std::span<const ListedResult> listedResults(TrigFunction function);
std::span<const ListedPairResult> listedAtan2Results();

// glibc's result where the argument is listed, nothing elsewhere.
std::optional<double> listedResult(TrigFunction function, double x);
std::optional<double> listedAtan2Result(double y, double x);

}  // namespace cinematica
