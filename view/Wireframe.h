#pragma once

#include "Surface.h"

namespace cinematica {

class Variables;

// Orients, places and draws ranges of the arm's points. A range is a first and a last
// index, both included; valid indices are 0 to 47. Rotar rebuilds the working points
// from the model, Trasladar adds to them, DibujarCaja projects and draws them.
//
// A bad index is the caller's fault: the operation stops at the first index outside
// 0..47 with std::out_of_range, before it reads or writes outside the arrays; what it
// changed or drew up to there stays.
class Wireframe {
  public:
    Wireframe(Variables& variables, Surface& surface) : variables_(variables), surface_(surface) {}

    // Overwrites each working point of the range with its model point turned about the
    // world x axis by the tilt inclinacion (its direction chosen by the elevation: the
    // tilt is reversed from 1.5708 up), then about the vertical axis by giro.
    void Rotar(double giro, double inclinacion, double elevacion, int desde, int hasta);

    // Adds the offset to each working point of the range. The bounds must lie in
    // 0..255 (std::overflow_error otherwise, before anything changes).
    void Trasladar(float dx, float dy, float dz, int desde, int hasta);

    // Projects the working points of an eight-point range and draws them as the twelve
    // edges of a box in one colour: first face, the edge to the second face and three
    // of its edges, its closing edge, then the three remaining side edges. The bounds
    // must fit a 16-bit signed integer (std::overflow_error otherwise, before anything
    // is drawn). Leaves the working points unchanged.
    void DibujarCaja(int desde, int hasta, Color color);

  private:
    Variables& variables_;
    Surface& surface_;
};

}  // namespace cinematica
