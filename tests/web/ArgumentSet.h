#pragma once

#include <cstdint>
#include <vector>

namespace cinematica::test {

// The distinct 64-bit keys seen, in an open-addressed table that doubles as it fills:
// the sweeps meet each argument many times and keep a few million apart.
class ArgumentSet {
  public:
    ArgumentSet() : keys_(1 << 12), used_(1 << 12) {}

    void insert(std::uint64_t key) {
        std::size_t slot = hash(key) & (keys_.size() - 1);
        while (used_[slot]) {
            if (keys_[slot] == key) {
                return;
            }
            slot = (slot + 1) & (keys_.size() - 1);
        }
        keys_[slot] = key;
        used_[slot] = 1;
        if (++count_ * 2 > keys_.size()) {
            grow();
        }
    }

    std::size_t size() const { return count_; }

    // Appends every key, in no particular order.
    void appendTo(std::vector<std::uint64_t>& out) const {
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (used_[i]) {
                out.push_back(keys_[i]);
            }
        }
    }

  private:
    static std::size_t hash(std::uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }

    void grow() {
        std::vector<std::uint64_t> old;
        old.reserve(count_);
        appendTo(old);
        keys_.assign(keys_.size() * 2, 0);
        used_.assign(used_.size() * 2, 0);
        count_ = 0;
        for (const std::uint64_t key : old) {
            insert(key);
        }
    }

    std::vector<std::uint64_t> keys_;
    std::vector<std::uint8_t> used_;
    std::size_t count_ = 0;
};

}  // namespace cinematica::test
