#pragma once

#include <array>
#include <string>

namespace cinematica::bench {

// A target of the inverse search, in the inverse screen's frame, with a printable name.
struct Target {
    float x, y, z;
    std::string name() const;
};

// Reachable targets of everyday use; the same list is solved by our search, the plain
// search and KDL.
inline constexpr std::array<Target, 7> kReachable = {{
    {18, 0, 12},
    {22.1f, 0, 9.2f},
    {18, 0, 0},
    {25, 0, 10},
    {18, 18, 12},
    {18, -5, 12},
    {0, 0, 28},
}};

// Out of reach: every one of the 262 shoulder candidates is tried and rejected.
inline constexpr std::array<Target, 2> kOutOfReach = {{{30, 0, 0}, {20, 0, -10}}};

// On the vertical axis at z = -6 every candidate is within reach of forearm and hand,
// so the plain search works out all 262 in full: its worst case.
inline constexpr Target kPlainWorstCase = {0, 0, -6};

// Our search's worst case by the work it does: the most arctangents of any target on
// the 1/64 grid of scripts/worst-case-scan.sh (x and z from -35 to 35, y = 0).
inline constexpr Target kWorstCase = {-2.625f, 0, -5.375f};

// Among the slowest targets for our search in a scan of the quarter-step box -35..35:
// many candidates pass the cheap tests and only the elbow limits turn them down.
inline constexpr Target kSlowest = {-12.25f, 0.5f, 3};

}  // namespace cinematica::bench
