/*
 * Converts angles between degrees and radians, rounding to float only at the end.
 */
#include "AngleConversion.h"

namespace cinematica {

float degreesToRadians(double degrees) {
    // NaN and infinities pass through.
    return static_cast<float>(degrees * kPi / 180.0);
}

float radiansToDegrees(double radians) {
    return static_cast<float>(radians * 180.0 / kPi);
}

}  // namespace cinematica
