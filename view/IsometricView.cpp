#include "IsometricView.h"

namespace cinematica {

double roundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double below = std::floor(value);
    // Exact: value and its floor are less than one apart (or equal once value is whole).
    const double fraction = value - below;
    double result = below;
    if (fraction > 0.5) {
        result = below + 1.0;
    } else if (fraction == 0.5) {
        result = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    // Keep the sign of a value that rounds to zero (floor(-0.3) + 1 gives +0).
    return result == 0.0 ? std::copysign(0.0, value) : result;
}

namespace {

ViewPoint roundedPoint(double x, double y) {
    return {static_cast<float>(roundHalfEven(isometricX(x, y))),
            static_cast<float>(roundHalfEven(isometricY(x, y, 0.0)))};
}

}  // namespace

void IsometricView::setView() {
    surface_.setView(kTopLeft, kBottomRight);
}

void IsometricView::frame() {
    // Lines of constant world y, then lines of constant world x.
    for (int b = -15; b <= 15; b += 5) {
        surface_.line(roundedPoint(15, b), roundedPoint(-15, b), b == 0 ? kGrey : kWhite);
    }
    for (int b = -15; b <= 15; b += 5) {
        surface_.line(roundedPoint(-b, -15), roundedPoint(-b, 15), b == 0 ? kGrey : kWhite);
    }
    surface_.line(isometricPoint(0, 0, 0), isometricPoint(0, 0, 20), kGrey);
}

void IsometricView::circulo(double x, double y, double z) {
    surface_.circle(isometricPoint(x, y, z), kJointRadius);
}

}  // namespace cinematica
