// Holds the web edition's trigonometry (RoundedMath.cpp with its table, compiled exactly
// as into the page) to glibc's results on every call the desktop's screens make over all
// their bar values: reads the calls that tests/web's trig-exceptions tool writes (four
// little-endian 64-bit words a call: the function, 0 to 4 for sin, cos, tan, atan, acos
// and 5 for atan2, the bits of y and x, and of glibc's result) and says how many of the
// page's results differ. Run with node; fails on any difference.
//   node rounded-math-check.js CALLS
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

double doubleOf(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

std::uint64_t bitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// The page's own function, called as the model calls it.
double pageResult(std::uint64_t function, double y, double x) {
    switch (function) {
        case 0:
            return std::sin(x);
        case 1:
            return std::cos(x);
        case 2:
            return std::tan(x);
        case 3:
            return std::atan(x);
        case 4:
            return std::acos(x);
        default:
            return std::atan2(y, x);
    }
}

const char* const kNames[] = {"sin", "cos", "tan", "atan", "acos", "atan2"};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rounded-math-check CALLS\n");
        return 2;
    }
    std::FILE* in = std::fopen(argv[1], "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "rounded-math-check: cannot read %s\n", argv[1]);
        return 2;
    }
    long calls[6] = {}, apart[6] = {};
    unsigned char bytes[32];
    while (std::fread(bytes, sizeof bytes, 1, in) == 1) {
        std::uint64_t w[4] = {};
        for (int i = 0; i < 4; ++i) {
            for (int b = 0; b < 8; ++b) {
                w[i] |= static_cast<std::uint64_t>(bytes[i * 8 + b]) << (8 * b);
            }
        }
        if (w[0] > 5) {
            std::fprintf(stderr, "rounded-math-check: no function %llu\n",
                         static_cast<unsigned long long>(w[0]));
            return 2;
        }
        ++calls[w[0]];
        const double result = pageResult(w[0], doubleOf(w[1]), doubleOf(w[2]));
        if (bitsOf(result) != w[3]) {
            if (apart[w[0]]++ < 10) {
                std::printf("%s(%a%s%a): %a on the page, %a from glibc\n", kNames[w[0]],
                            doubleOf(w[1]), ", ", doubleOf(w[2]), result, doubleOf(w[3]));
            }
        }
    }
    std::fclose(in);
    long total = 0, totalApart = 0;
    for (int f = 0; f < 6; ++f) {
        std::printf("%-5s %8ld calls, %ld apart from glibc\n", kNames[f], calls[f], apart[f]);
        total += calls[f];
        totalApart += apart[f];
    }
    if (total == 0) {
        std::fprintf(stderr, "rounded-math-check: no calls in %s\n", argv[1]);
        return 1;
    }
    return totalApart == 0 ? 0 : 1;
}
