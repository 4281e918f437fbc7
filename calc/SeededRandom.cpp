#include "SeededRandom.h"

namespace cinematica {

std::uint64_t SeededRandom::next() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

int SeededRandom::within(WholeRange range) {
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(range.highest) - range.lowest) + 1;
    // Values from the top incomplete block of span would favour the small results.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t value = next();
    while (value >= limit) {
        value = next();
    }
    return static_cast<int>(range.lowest + static_cast<std::int64_t>(value % span));
}

}  // namespace cinematica
