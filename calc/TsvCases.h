#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "CaseReader.h"
#include "Error.h"
#include "FieldReader.h"

namespace cinematica {

// The cases of a --tsv input, one a line, blank lines skipped. Each line is read as
// the case reader reads arguments; a bad line is an error naming it, and the next one
// is read all the same.
class TsvCases {
  public:
    TsvCases(std::istream& in, const CaseReader& reader);

    // Moves to the next line that is not blank; false at the end of the input.
    bool next();
    // 1 for the first line of the input.
    std::uint64_t lineNumber() const { return fields_.lineNumber(); }
    // "línea N", for messages about the line as a whole.
    std::string lineName() const;
    // The line's case, or the error that names its first bad field.
    Expected<std::vector<float>> values() const;

  private:
    const CaseReader& reader_;
    FieldReader fields_;
};

}  // namespace cinematica
