#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "Error.h"

namespace cinematica {

// The command-line companion of the two kinematics screens: forward kinematics for a pose
// in degrees and the inverse search for a target, on numbers given as arguments or, with
// --tsv, read one case per line from the input; the screens' own picture of a pose as a
// PNG or SVG file; and a map of the targets the arm can reach. Each command is a class of
// its own (Command.h); this one finds it by name, splits its options and runs it.
class Calculator {
  public:
    static constexpr int kOk = exit_status::kOk;
    static constexpr int kBadInput = exit_status::kBadInput;
    static constexpr int kBadUsage = exit_status::kBadUsage;
    static constexpr int kNoSolution = exit_status::kNoSolution;
    static constexpr int kPictureNotWritten = exit_status::kPictureNotWritten;
    static constexpr int kOutputFailed = exit_status::kOutputFailed;

    Calculator(std::istream& in, std::ostream& out, std::ostream& err);

    // Runs one command; args excludes the program name. Returns the exit code. Commands
    // that write pictures need a QApplication.
    int run(const std::vector<std::string>& args);

    // Whether a command line writes pictures, so that the caller makes a QApplication.
    static bool drawsPictures(const std::vector<std::string>& args);

    static std::string usage();

  private:
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace cinematica
