#pragma once

#include <cmath>

#include "Surface.h"

namespace cinematica {

// The fixed 30-degree isometric projection (0.5236 rad, with pi = 3.1416). World +x
// runs to the lower left of the view, +y to the lower right and +z straight up.
inline constexpr double kIsometricAngle = 0.5236;
inline const double kIsometricCos = std::cos(kIsometricAngle);
// Slightly above one half, which decides how some grid ends round.
inline const double kIsometricSin = std::sin(kIsometricAngle);

// View x = (y - x) * c and view y = z - (x + y) * s, in double precision.
inline double isometricX(double x, double y) {
    return (y - x) * kIsometricCos;
}
inline double isometricY(double x, double y, double z) {
    return z - (x + y) * kIsometricSin;
}

// The projected point as the surface receives it: each coordinate stored as a float.
inline ViewPoint isometricPoint(double x, double y, double z) {
    return {static_cast<float>(isometricX(x, y)), static_cast<float>(isometricY(x, y, z))};
}

// Rounds to the nearest whole number, an exact half going to the even neighbour,
// whatever the floating-point rounding mode is.
double roundHalfEven(double value);

// The view the kinematics screens draw in, and the two drawings every picture starts
// with: the floor grid with the vertical axis, and the joint markers.
class IsometricView {
  public:
    explicit IsometricView(Surface& surface) : surface_(surface) {}

    // The corners every kinematics screen sets its view to when it is started.
    static constexpr ViewPoint kTopLeft{-35, 35};
    static constexpr ViewPoint kBottomRight{35, -35};

    // Sets the surface's view to the corners above.
    void setView();

    // Draws the floor grid (world -15..15 in x and y, lines 5 apart, the two through
    // the origin grey, the others white) and the grey vertical axis up to z = 20. Grid
    // ends are rounded to whole view units; the axis is not. Does not clear.
    void frame();

    // A joint marker: a filled disc of radius 0.7 view units at the projection of the
    // world point.
    void circulo(double x, double y, double z);

    static constexpr float kJointRadius = 0.7f;

  private:
    Surface& surface_;
};

}  // namespace cinematica
