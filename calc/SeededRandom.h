#pragma once

#include <cstdint>

#include "BarRanges.h"

namespace cinematica {

// A small generator of whole numbers that gives the same sequence for a seed on every
// machine and with every standard library (SplitMix64, and whole numbers in a range
// drawn by rejection, without the library's distributions, whose output is not fixed).
class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // A whole number from range.lowest to range.highest, both included, each as likely.
    int within(WholeRange range);

  private:
    std::uint64_t state_;
};

}  // namespace cinematica
