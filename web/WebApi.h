#pragma once

#include <emscripten/val.h>

namespace cinematica {

// The calculations the page offers to teachers' own pages (as Cinematica.directa and
// Cinematica.inversa): the companion's, with its arithmetic, giving the numbers its
// --tsv rows give. A JavaScript number becomes a Single as it is passed in, rounded to
// the nearest (Math.fround); the results are the model's Singles and Doubles exactly.

// A pose in degrees (waist, shoulder, elbow, wrist), converted to radians as the
// screens convert their bars: { codo, muneca, base } as { x, y, z } in the scene frame,
// and inclinacion, the three links' tilt angles.
emscripten::val directa(float cintura, float hombro, float codo, float muneca);

// A target in the inverse screen's frame: { veredicto, solucion, candidato, angulos },
// angulos the four joint angles in radians (waist, shoulder, elbow, wrist), or null
// when there is no solution.
emscripten::val inversa(float x, float y, float z);

// The calls the forward screen's picture of a pose in degrees makes on its drawing
// surface after the view is set: clear, floor grid, arm, the gripper open or closed.
// Each call is { tipo, x1, y1, x2, y2, color, radio }, tipo one of "limpiar",
// "punto", "linea", "lineaHasta", "circulo".
emscripten::val dibujo(float cintura, float hombro, float codo, float muneca, bool pinzaCerrada);

}  // namespace cinematica
