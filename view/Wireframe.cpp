#include "Wireframe.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "IsometricView.h"
#include "Variables.h"

namespace cinematica {

namespace {

// The elevation from which a link leans back past the vertical: 3.1416 halved.
constexpr double kVerticalElevation = 1.5708;

int checkedIndex(int index) {
    if (index < 0 || index >= kPointCount) {
        throw std::out_of_range("point index " + std::to_string(index) + " outside 0.." +
                                std::to_string(kPointCount - 1));
    }
    return index;
}

}  // namespace

void Wireframe::Rotar(double giro, double inclinacion, double elevacion, int desde, int hasta) {
    const double signo = elevacion < kVerticalElevation ? -1.0 : 1.0;
    const double sinTilt = std::sin(signo * inclinacion);
    const double cosTilt = std::cos(inclinacion);
    const double sinTurn = std::sin(giro);
    const double cosTurn = std::cos(giro);
    Variables& v = variables_;
    // i is wider than the bounds so that the loop ends even at the top of int's range.
    for (long long i = desde; i <= hasta; ++i) {
        const int k = checkedIndex(static_cast<int>(i));
        const double mx = v.modeloX[k];
        const double my = v.modeloY[k];
        const double mz = v.modeloZ[k];
        // Tilt about x first; the turn about z uses the tilted y as stored.
        v.puntoY[k] = static_cast<float>(mz * sinTilt + my * cosTilt);
        v.puntoZ[k] = static_cast<float>(mz * cosTilt - my * sinTilt);
        const double tiltedY = v.puntoY[k];
        v.puntoX[k] = static_cast<float>(mx * cosTurn - tiltedY * sinTurn);
        v.puntoY[k] = static_cast<float>(tiltedY * cosTurn + mx * sinTurn);
    }
}

void Wireframe::Trasladar(float dx, float dy, float dz, int desde, int hasta) {
    // Bounds outside 0..255, what an unsigned byte holds, are refused before any point
    // moves.
    constexpr int kCounterMax = 255;
    if (desde < 0 || desde > kCounterMax || hasta < 0 || hasta > kCounterMax) {
        throw std::overflow_error("translation range " + std::to_string(desde) + ".." +
                                  std::to_string(hasta) + " does not fit 0..255");
    }
    Variables& v = variables_;
    for (int i = desde; i <= hasta; ++i) {
        const int k = checkedIndex(i);
        v.puntoX[k] += dx;
        v.puntoY[k] += dy;
        v.puntoZ[k] += dz;
    }
}

void Wireframe::DibujarCaja(int desde, int hasta, Color color) {
    constexpr int kMin = std::numeric_limits<std::int16_t>::min();
    constexpr int kMax = std::numeric_limits<std::int16_t>::max();
    if (desde < kMin || desde > kMax || hasta < kMin || hasta > kMax) {
        throw std::overflow_error("box range " + std::to_string(desde) + ".." +
                                  std::to_string(hasta) + " does not fit 16 bits");
    }
    // Projected points of this call only; points outside the range stay at the origin.
    std::array<ViewPoint, kPointCount> pantalla{};
    const Variables& v = variables_;
    for (int k = desde; k <= hasta; ++k) {
        const int i = checkedIndex(k);
        pantalla[i] = isometricPoint(v.puntoX[i], v.puntoY[i], v.puntoZ[i]);
    }
    auto at = [&pantalla](int k) { return pantalla[checkedIndex(k)]; };

    surface_.setCurrentPoint(at(desde));
    for (int k = hasta - 4; k >= desde; --k) {
        surface_.lineTo(at(k), color);
    }
    for (int k = hasta - 3; k <= hasta; ++k) {
        surface_.lineTo(at(k), color);
    }
    surface_.line(at(hasta), at(hasta - 3), color);
    surface_.line(at(desde + 1), at(desde + 5), color);
    surface_.line(at(desde + 2), at(desde + 6), color);
    surface_.line(at(desde + 3), at(hasta), color);
}

}  // namespace cinematica
