#pragma once

#include "LibmRecorder.h"

namespace cinematica::test {

// Drives the screens' own steps, as a user moving the bars would, over every value the
// bars can take, with the calls they make to the C library noted:
//   - the forward screen, after its load and "&Procesar": every pose of its four bars
//     (each bar through its whole range, the others at every value), each move
//     running the bar's step (the pose read, the arm drawn, the readouts written);
//   - the inverse screen, after "&Iniciar": every target of its three bars, each move
//     running the search on the boxes and, with a solution, the arm drawn in the pose
//     found and its angles written; after every target also the gripper step, which
//     draws the pose the joint boxes show.
// The bars' ranges are the screens' own (what the load step and the layout table set).
// The work is shared out among `threads` threads, each noting into its own record.
struct SweepCounts {
    long long poses = 0;    // forward-screen bar positions visited
    long long targets = 0;  // inverse-screen targets visited
};

SweepCounts sweepForwardScreen(std::vector<RecordedArguments>& records);
SweepCounts sweepInverseScreen(std::vector<RecordedArguments>& records);

}  // namespace cinematica::test
