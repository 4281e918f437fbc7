#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cinematica::fuzz {

// Hands out fixed-size values from the fuzzer's bytes in order; once the bytes run out
// the missing ones read as zero, so every input, however short, drives every step.
class ByteReader {
  public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <typename T>
    T next() {
        unsigned char bytes[sizeof(T)] = {};
        for (std::size_t i = 0; i < sizeof(T) && pos_ < size_; ++i) {
            bytes[i] = data_[pos_++];
        }
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    std::size_t remaining() const { return size_ - pos_; }
    const std::uint8_t* rest() const { return data_ + pos_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace cinematica::fuzz
