#pragma once

#include "TextDocument.h"

namespace cinematica {

// The inverse search for a target (x, y, z in the inverse screen's naming) as it runs,
// step by step with the search's own code: the waist's direction, every shoulder
// candidate from 120 degrees down with the test that turned it down, in runs of the
// same reason, the first accepted (the screen's answer) and every other that would be
// accepted too. Without a solution: why, in one sentence, and the nearest target of the
// inverse screen's bars that has one, with its distance.
TextDocument explainInverse(float x, float y, float z);

}  // namespace cinematica
