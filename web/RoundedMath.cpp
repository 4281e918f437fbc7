// The trigonometry of the web edition, giving the desktop's bits.
//
// The desktop's model and drawing take their sines, cosines, tangents and arc tangents
// from glibc, whose result is the nearest double to the exact value for almost every
// argument, but not for all: over the arguments the program's bars lead to, about one
// in a thousand comes out one unit in the last place away from it (measured with
// tests/web's trig-exceptions tool). Emscripten's libm (musl's) is faithful but not
// correctly rounded either, and where it errs is elsewhere.
//
// So the web edition defines these functions itself. Each first looks the argument up
// in the table of those where glibc's result is not the nearest double, every one the
// forward screen's bars and the inverse screen's whole-number targets lead to
// (GlibcResults.h), and returns glibc's result there. Elsewhere it computes the value in
// quadruple precision (113 bits, musl's long double functions) and rounds that once to
// double: the nearest double, which for the arguments the bars lead to is glibc's too.
// For every value the bars can produce the page therefore computes what the desktop
// computes, bit for bit (the desktop on a processor with FMA and AVX2, whose glibc code
// the table is of); for a typed target with decimals or a call of the page's API
// outside that domain it gives the nearest double, which may differ from glibc's in the
// last bit in rare cases.
//
// Defined here, they replace the C library's for every caller in the module.
#include <cmath>

#include "GlibcResults.h"

using cinematica::listedAtan2Result;
using cinematica::listedResult;
using cinematica::TrigFunction;

extern "C" {

double sin(double x) {
    if (const auto listed = listedResult(TrigFunction::sin, x)) {
        return *listed;
    }
    return static_cast<double>(sinl(static_cast<long double>(x)));
}

double cos(double x) {
    if (const auto listed = listedResult(TrigFunction::cos, x)) {
        return *listed;
    }
    return static_cast<double>(cosl(static_cast<long double>(x)));
}

double tan(double x) {
    if (const auto listed = listedResult(TrigFunction::tan, x)) {
        return *listed;
    }
    return static_cast<double>(tanl(static_cast<long double>(x)));
}

double atan(double x) {
    if (const auto listed = listedResult(TrigFunction::atan, x)) {
        return *listed;
    }
    return static_cast<double>(atanl(static_cast<long double>(x)));
}

double acos(double x) {
    if (const auto listed = listedResult(TrigFunction::acos, x)) {
        return *listed;
    }
    return static_cast<double>(acosl(static_cast<long double>(x)));
}

double atan2(double y, double x) {
    if (const auto listed = listedAtan2Result(y, x)) {
        return *listed;
    }
    return static_cast<double>(atan2l(static_cast<long double>(y), static_cast<long double>(x)));
}
}
