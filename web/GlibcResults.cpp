/*
 * Finds a listed result by binary search on the bit pattern of the argument, or on a pair of
 * patterns for atan2, and hands back the stored bits as a double. An argument that isn't listed
 * gives an empty optional, which leaves the caller to compute the value itself.
 */
#include "GlibcResults.h"

#include <algorithm>
#include <cstring>

namespace cinematica {

namespace {

// The bits of a double and back (emscripten's standard library has no std::bit_cast).
std::uint64_t bitsOf(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

double doubleOf(std::uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

}  // namespace

std::optional<double> listedResult(TrigFunction function, double x) {
    const std::span<const ListedResult> list = listedResults(function);
    // Compared as an unsigned integer, so negative numbers, with the top bit set, sort after the
    // positive ones.
    const std::uint64_t key = bitsOf(x);
    const auto found = std::lower_bound(
        list.begin(), list.end(), key,
        [](const ListedResult& entry, std::uint64_t k) { return entry.argument < k; });
    // lower_bound stops at the first entry not below the key, which may be a larger argument or
    // the end.
    if (found == list.end() || found->argument != key) {
        return std::nullopt;
    }
    return doubleOf(found->result);
}

std::optional<double> listedAtan2Result(double y, double x) {
    const std::span<const ListedPairResult> list = listedAtan2Results();
    const std::uint64_t ky = bitsOf(y);
    const std::uint64_t kx = bitsOf(x);
    const auto found = std::lower_bound(
        list.begin(), list.end(), std::pair{ky, kx},
        [](const ListedPairResult& entry, const std::pair<std::uint64_t, std::uint64_t>& k) {
            return entry.y < k.first || (entry.y == k.first && entry.x < k.second);
        });
    if (found == list.end() || found->y != ky || found->x != kx) {
        return std::nullopt;
    }
    return doubleOf(found->result);
}

}  // namespace cinematica
