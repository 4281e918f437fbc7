#pragma once

#include <optional>

#include <QString>

#include "TypedNumber.h"

namespace cinematica {

// The reading of typed numbers (TypedNumber.h) for the texts of Qt's boxes, in the
// user's number format as the default QLocale gives it at the moment of the call.

// A finite 64-bit number; "-0" reads as 0.
std::optional<double> readNumber(const QString& text);

// A target coordinate: the number converted to a 32-bit float.
std::optional<float> readSingle(const QString& text);

// A joint angle typed in degrees, in radians as a 32-bit float.
std::optional<float> readDegreesAsRadians(const QString& text);

}  // namespace cinematica
