#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QSize>

namespace cinematica {

class PictureFile;
struct Solution;

// The command-line companion of the two kinematics screens: forward kinematics for a pose
// in degrees and the inverse search for a target, on numbers given as arguments or, with
// --tsv, read one case per line from the input; the screens' own picture of a pose as a
// PNG or SVG file; and a map of the targets the arm can reach. Numbers are always read
// and written with a point as the decimal separator, whatever the locale.
//
// Every write to the output is checked: the first one that fails ends the run with one
// line on the error output.
class Calculator {
  public:
    static constexpr int kOk = 0;
    // Some number could not be read; in --tsv mode every other line was still answered.
    static constexpr int kBadInput = 1;
    // Unknown command or option, a bad option value (size, height, gripper, format), a
    // picture file name without .png or .svg, or nothing given.
    static constexpr int kBadUsage = 2;
    // inversa with -o: the target has no solution, so there is no picture to write.
    static constexpr int kNoSolution = 3;
    // A picture file could not be written; nothing was left in its place.
    static constexpr int kPictureNotWritten = 4;
    // The standard output could not be written (full disk, reader gone).
    static constexpr int kOutputFailed = 5;

    // The forward screen's normal client area.
    static constexpr int kDefaultWidth = 675;
    static constexpr int kDefaultHeight = 485;

    Calculator(std::istream& in, std::ostream& out, std::ostream& err);

    // Runs one command; args excludes the program name. Returns the exit code. Commands
    // that write pictures need a QApplication.
    int run(const std::vector<std::string>& args);

    // Whether a command line writes pictures, so that the caller makes a QApplication.
    static bool drawsPictures(const std::vector<std::string>& args);

    static std::string usage();

  private:
    enum class Command { Directa, Inversa, Dibujar, Alcance };

    struct Options {
        bool tsv = false;
        std::optional<std::string> output;
        bool gripperClosed = false;
        bool gripperGiven = false;
        QSize size{kDefaultWidth, kDefaultHeight};
        bool sizeGiven = false;
        std::optional<std::string> format;
        std::optional<int> height;
        std::vector<std::string> positionals;
    };

    // Reads the options; on a bad one reports it and returns false.
    bool parseOptions(Command command, const std::vector<std::string>& args, Options& options);
    int runArguments(Command command, const Options& options);
    int runTsv(Command command, const Options& options);
    int runAlcance(const Options& options);

    // Reads the fields of one case into values. On the first bad field it writes one
    // error line naming it and returns false; where is "línea N" or "argumento".
    bool readFields(Command command, const std::vector<std::string_view>& fields,
                    std::uint64_t fieldCount, const std::vector<bool>& cut, std::string_view where,
                    std::vector<float>& values);
    // The picture of a case: a pose for dibujar, the pose found for inversa.
    std::string writeCasePicture(Command command, const std::vector<float>& values,
                                 const Solution* solution, const Options& options,
                                 const PictureFile& file, QSize size);

    void reportError(const std::string& message);
    // Flushes the output; false (after saying so) when some write failed.
    bool outputOk();
    int outputFailed();

    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace cinematica
