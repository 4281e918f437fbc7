#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace cinematica {

// The command-line companion of the two kinematics screens: forward kinematics for a pose
// in degrees and the inverse search for a target, on numbers given as arguments or, with
// --tsv, read one case per line from the input. Numbers are always read and written with
// a point as the decimal separator, whatever the locale.
class Calculator {
  public:
    static constexpr int kOk = 0;
    // Some number could not be read; in --tsv mode every other line was still answered.
    static constexpr int kBadInput = 1;
    // Unknown command or option, or none given.
    static constexpr int kBadUsage = 2;

    Calculator(std::istream& in, std::ostream& out, std::ostream& err);

    // Runs one command; args excludes the program name. Returns the exit code.
    int run(const std::vector<std::string>& args);

    static std::string usage();

  private:
    enum class Command { Directa, Inversa };

    int runArguments(Command command, const std::vector<std::string>& fields);
    int runTsv(Command command);
    // Reads the fields of one case into values. On the first bad field it writes one
    // error line naming it and returns false; where is "línea N" or "argumento".
    bool readFields(Command command, const std::vector<std::string_view>& fields,
                    std::string_view where, std::vector<float>& values);
    void reportError(const std::string& message);

    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace cinematica
