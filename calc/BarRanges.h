#pragma once

namespace cinematica {

// What the screens' scroll bars let a user set, in whole numbers: the forward screen's
// joint angles in degrees and the inverse screen's target coordinates. Exercises are
// drawn from these, so that every case can be set on a screen.
struct WholeRange {
    int lowest;
    int highest;
};

inline constexpr WholeRange kCinturaBar{-45, 45};
inline constexpr WholeRange kHombroBar{45, 120};
inline constexpr WholeRange kCodoBar{-100, -20};
inline constexpr WholeRange kMunecaBar{-35, 50};

inline constexpr WholeRange kTargetXBar{0, 30};
inline constexpr WholeRange kTargetYBar{-30, 30};
inline constexpr WholeRange kTargetZBar{-30, 30};

}  // namespace cinematica
