/*
 * Prints a target for use in benchmark names: {22.1f, 0, 9.2f} gives (22.1,0,9.2).
 */
#include "BenchTargets.h"

#include <cstdio>

namespace cinematica::bench {

std::string Target::name() const {
    char text[64];
    std::snprintf(text, sizeof text, "(%g,%g,%g)", double(x), double(y), double(z));
    return text;
}

}  // namespace cinematica::bench
