// The trigonometry of the web edition, rounded as the desktop's is.
//
// The desktop's model and drawing take their sines, cosines and arc tangents from
// glibc, whose results for the arguments the program meets are the correctly rounded
// ones (the nearest double to the exact value). Emscripten's libm (musl's) is faithful
// but not correctly rounded: over the inverse screen's targets and a sweep of poses
// about one result in a few hundred came out one unit in the last place off, enough to
// change the angles the page shows in their last digits. So the web edition defines
// these functions itself, computing each in quadruple precision (113 bits, musl's long
// double functions) and rounding that once to double: the nearest double, unless the
// exact value lies within about 2^-60 of a rounding midpoint.
//
// Defined here, they replace the C library's for every caller in the module.
#include <cmath>

extern "C" {

double sin(double x) {
    return static_cast<double>(sinl(static_cast<long double>(x)));
}

double cos(double x) {
    return static_cast<double>(cosl(static_cast<long double>(x)));
}

double tan(double x) {
    return static_cast<double>(tanl(static_cast<long double>(x)));
}

double atan(double x) {
    return static_cast<double>(atanl(static_cast<long double>(x)));
}

double acos(double x) {
    return static_cast<double>(acosl(static_cast<long double>(x)));
}

double atan2(double y, double x) {
    return static_cast<double>(atan2l(static_cast<long double>(y), static_cast<long double>(x)));
}
}
