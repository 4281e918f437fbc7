/*
 * Draws poses of the arm into picture files, either one given on the command line or one for each
 * line of the input. A pose goes from CaseReader through outsideTheBars, which can only warn, to
 * paint; the result is then finished directly for a single pose or handed to a PictureQueue with
 * --tsv. A line that cannot be read costs only its own picture, while a failure of the folder, the
 * painting or the queue ends the run.
 */
#include "DibujarCommand.h"

#include <optional>
#include <string>
#include <vector>

#include "BarRanges.h"
#include "CaseReader.h"
#include "NumberText.h"
#include "PictureOptions.h"
#include "PictureQueue.h"
#include "PoseDrawing.h"
#include "TsvCases.h"

namespace cinematica {

namespace {

// The picture options are picked one by one, so one added to PictureOptions has to be listed here
// as well.
constexpr OptionSpec kOptions[] = {{"--tsv", false},
                                   PictureOptions::kOptions[0],
                                   PictureOptions::kOptions[1],
                                   PictureOptions::kOptions[2],
                                   PictureOptions::kOptions[3],
                                   PictureOptions::kOptions[4]};

// The first joint of a pose that its bar on the forward screen cannot be set to, said
// as a warning: the picture is still drawn, but no student will see it on the screen.
std::optional<std::string> outsideTheBars(const std::vector<float>& pose) {
    // In the order of the pose's fields: the same index picks the value, its bar and the field's
    // name.
    static constexpr WholeRange kBars[] = {kCinturaBar, kHombroBar, kCodoBar, kMunecaBar};
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // The ends of a bar are allowed; only a value beyond them brings the warning.
        if (pose[i] < static_cast<float>(kBars[i].lowest) ||
            pose[i] > static_cast<float>(kBars[i].highest)) {
            return "aviso: la pantalla de cinemática directa no puede mostrar la pose (" +
                   shortest(pose[0]) + ", " + shortest(pose[1]) + ", " + shortest(pose[2]) + ", " +
                   shortest(pose[3]) + "): " + std::string(CaseReader::pose().name(i)) + " " +
                   shortest(pose[i]) + " fuera de " + std::to_string(kBars[i].lowest) + " a " +
                   std::to_string(kBars[i].highest);
        }
    }
    return std::nullopt;
}

// The forward screen's drawing of a pose in degrees, painted.
Expected<PictureFile::Painted> paint(const std::vector<float>& pose, const PictureOptions& pictures,
                                     const PictureFile& file) {
    // The lambda below holds the drawing by reference, so it must not be called after this
    // function returns. What leaves is the painted picture, not the drawing.
    PoseDrawing drawing(pictures.gripperClosed(), pictures.forPrint());
    drawing.forward(pose[0], pose[1], pose[2], pose[3]);
    return file.paint(pictures.size(),
                      [&](QPainter& painter, QSize size) { drawing.paint(painter, size); });
}

// One picture a line, finished on other threads while the next lines are read.
int runTsv(const PictureOptions& pictures, Console& console) {
    // Checked once and before the first line is read, so an unusable folder consumes no input.
    if (const Expected<void> folder = pictures.checkFolder(); !folder) {
        return console.fail(folder.error());
    }
    int status = exit_status::kOk;
    PictureQueue queue(console);
    TsvCases cases(console.in(), CaseReader::pose());
    while (cases.next()) {
        const Expected<std::vector<float>> pose = cases.values();
        // The loop goes on after an unreadable line but remembers its status, so later poses are
        // still drawn and the run does not end in 0. With several such lines, the last one's
        // status stands.
        if (!pose) {
            queue.report(pose.error().message);
            status = pose.error().status;
            continue;
        }
        if (const auto warning = outsideTheBars(*pose)) {
            queue.report(cases.lineName() + ": " + *warning);
        }
        Expected<PictureFile::Painted> painted =
            paint(*pose, pictures, pictures.fileForLine(cases.lineNumber()));
        // The picture is moved into the queue, so painted must not be used afterwards. A failed
        // painting and a failed add both end up in added and leave by the same return.
        const Expected<void> added = painted ? queue.add(std::move(*painted)) : painted.error();
        if (!added) {
            return console.fail(added.error());
        }
    }
    // The queue is finished before any status is returned, and an error from it outranks the
    // status left by unreadable lines.
    const Expected<void> finished = queue.finish();
    return finished ? status : console.fail(finished.error());
}

}  // namespace

std::span<const OptionSpec> DibujarCommand::options() const {
    // The span points into kOptions, which lasts as long as the program.
    return kOptions;
}

int DibujarCommand::run(const ArgumentList& args, Console& console) const {
    const bool tsv = args.has("--tsv");
    const Expected<PictureOptions> pictures =
        PictureOptions::read(args, tsv, true, "dibujar", PoseDrawing::kForwardScreenSize);
    if (!pictures) {
        return console.fail(pictures.error());
    }
    // With --tsv the poses come from the input, so a pose on the command line as well is refused
    // rather than ignored.
    if (tsv && !args.positionals().empty()) {
        return console.fail(misplacedOption("--tsv"));
    }
    if (tsv) {
        return runTsv(*pictures, console);
    }
    const Expected<std::vector<float>> pose = CaseReader::pose().fromArguments(args.positionals());
    if (!pose) {
        return console.fail(pose.error());
    }
    // The warning does not touch the exit status: a pose beyond its bars still ends in 0 if its
    // picture is written.
    if (const auto warning = outsideTheBars(*pose)) {
        console.report(*warning);
    }
    Expected<PictureFile::Painted> painted = paint(*pose, *pictures, pictures->file());
    const Expected<void> drawn =
        painted ? PictureFile::finish(std::move(*painted)) : painted.error();
    return drawn ? exit_status::kOk : console.fail(drawn.error());
}

}  // namespace cinematica
