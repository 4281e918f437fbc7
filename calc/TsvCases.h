#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "CaseReader.h"
#include "Error.h"
#include "FieldReader.h"

namespace cinematica {

class Console;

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

// Answers every case of a --tsv input on the standard input with the rows 'rows' writes
// for it to the standard output. A case that cannot be read is reported and the next
// one is read, and its exit status is the run's; a reader that went away or a full disk
// ends the run at once, after the case whose rows did not go out. The exit status.
int answerTsvCases(Console& console, const CaseReader& reader,
                   const std::function<void(const std::vector<float>&, std::ostream&)>& rows);

}  // namespace cinematica
