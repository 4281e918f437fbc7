#include "DirectaCommand.h"

#include <ostream>
#include <string>
#include <vector>

#include "AngleConversion.h"
#include "CaseReader.h"
#include "ForwardKinematics.h"
#include "NumberText.h"
#include "Readout.h"
#include "TsvCases.h"

namespace cinematica {

namespace {

constexpr OptionSpec kOptions[] = {{"--tsv", false}, {"--como-pantalla", false}};

// The pose is held in degrees as floats, as the screens hold it, and converted to
// radians the same way.
JointPositions positionsOf(const std::vector<float>& pose) {
    return CalcularArticulaciones(degreesToRadians(pose[0]), degreesToRadians(pose[1]),
                                  degreesToRadians(pose[2]), degreesToRadians(pose[3]));
}

std::string point(float x, float y, float z) {
    // Appended piece by piece: GCC 12 at -O3 raises a false -Wrestrict on a chain of +.
    std::string text = "(";
    text += rounded(x, 4);
    text += ", ";
    text += rounded(y, 4);
    text += ", ";
    text += rounded(z, 4);
    text += ")";
    return text;
}

// The pose as read, then nine points to the bit of a float and three tilts to the bit
// of a double.
std::string row(const std::vector<float>& pose) {
    std::string text;
    for (float value : pose) {
        text += shortest(value) + '\t';
    }
    const JointPositions j = positionsOf(pose);
    for (float p : {j.Ex, j.Ey, j.Ez, j.Wx, j.Wy, j.Wz, j.Tx, j.Ty, j.Tz}) {
        text += significant(p, 9) + '\t';
    }
    text += significant(j.alfa1, 17) + '\t' + significant(j.alfa2, 17) + '\t' +
            significant(j.alfa3, 17) + '\n';
    return text;
}

// The pose as read and the gripper base as the forward screen's boxes x, y, z show it:
// in tenths, as its scene rounds them.
std::string screenRow(const std::vector<float>& pose) {
    std::string text;
    for (float value : pose) {
        text += shortest(value) + '\t';
    }
    const JointPositions j = positionsOf(pose);
    text += tenthsText(j.Tx, {}) + '\t' + tenthsText(j.Ty, {}) + '\t' + tenthsText(j.Tz, {});
    return text + '\n';
}

int runTsv(bool asOnScreen, Console& console) {
    return answerTsvCases(console, CaseReader::pose(),
                          [asOnScreen](const std::vector<float>& pose, std::ostream& out) {
                              out << (asOnScreen ? screenRow(pose) : row(pose));
                          });
}

}  // namespace

std::span<const OptionSpec> DirectaCommand::options() const {
    return kOptions;
}

int DirectaCommand::run(const ArgumentList& args, Console& console) const {
    const bool tsv = args.has("--tsv");
    if (tsv && !args.positionals().empty()) {
        return console.fail(misplacedOption("--tsv"));
    }
    if (args.has("--como-pantalla") && !tsv) {
        return console.fail(usageError("--como-pantalla solo vale con --tsv, sin -o (--help)"));
    }
    if (tsv) {
        return runTsv(args.has("--como-pantalla"), console);
    }
    const Expected<std::vector<float>> pose = CaseReader::pose().fromArguments(args.positionals());
    if (!pose) {
        return console.fail(pose.error());
    }
    const JointPositions j = positionsOf(*pose);
    std::string text = "Codo:             " + point(j.Ex, j.Ey, j.Ez) + '\n';
    text += "Muñeca:           " + point(j.Wx, j.Wy, j.Wz) + '\n';
    text += "Base de la pinza: " + point(j.Tx, j.Ty, j.Tz) + '\n';
    text += "Inclinación:      " + rounded(j.alfa1, 5) + ", " + rounded(j.alfa2, 5) + ", " +
            rounded(j.alfa3, 5) + '\n';
    const Expected<void> written = console.write(text);
    return written ? exit_status::kOk : console.fail(written.error());
}

}  // namespace cinematica
