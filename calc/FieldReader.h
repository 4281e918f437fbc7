#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "NumberText.h"

namespace cinematica {

// Reads the input one line at a time and splits each line into fields at spaces and
// tabs, keeping only as many fields as a case can use, and of each at most
// kMaxFieldBytes: memory stays the same whatever a line's length. The other fields are
// only counted. Lines are counted in 64 bits.
class FieldReader {
  public:
    // No number is this long; a longer field is kept cut short and flagged.
    static constexpr std::size_t kMaxFieldBytes = kMaxNumberBytes;

    // Keeps up to `kept` fields of each line.
    FieldReader(std::istream& in, std::size_t kept);

    // Reads the next line; false once the input is exhausted.
    bool next();

    // 1 for the first line.
    std::uint64_t lineNumber() const { return lineNumber_; }
    // Every field on the line, kept or not.
    std::uint64_t fieldCount() const { return fieldCount_; }
    // The kept fields: the first min(fieldCount(), kept) of the line.
    std::size_t keptCount() const { return keptCount_; }
    std::string_view field(std::size_t index) const { return fields_[index]; }
    // Whether a kept field was longer than kMaxFieldBytes and is only its beginning.
    bool fieldCut(std::size_t index) const { return cut_[index]; }

    // The bytes held for the fields, for checking that a long line takes no more.
    std::size_t heldBytes() const;

  private:
    std::streambuf& in_;
    std::size_t kept_;
    std::vector<std::string> fields_;
    std::vector<bool> cut_;
    std::uint64_t lineNumber_ = 0;
    std::uint64_t fieldCount_ = 0;
    std::size_t keptCount_ = 0;
};

}  // namespace cinematica
