/*
 * Searches for the joint angles that reach a target and gives the result as text rows or as a
 * painted picture. run() first refuses options that do not go together, so the helpers above it
 * take their arguments as settled. With --tsv it passes control to runTsv(), which writes rows or
 * leaves the work to runTsvPictures(); without it, run() deals with the single target itself. Both
 * ways share search(), solutionsFor() and paint(), and a failure that ends the command becomes its
 * exit status through console.fail().
 */
#include "InversaCommand.h"

#include <ostream>
#include <string>
#include <vector>

#include "AngleConversion.h"
#include "CaseReader.h"
#include "InverseSearch.h"
#include "NumberText.h"
#include "PictureOptions.h"
#include "PictureQueue.h"
#include "PoseDrawing.h"
#include "Quoting.h"
#include "Readout.h"
#include "SearchReport.h"
#include "TsvCases.h"

namespace cinematica {

namespace {

// The picture options are copied in one by one, by index, so an option added to
// PictureOptions::kOptions must also be added here to appear in this command's list. The array has
// static storage, which is what lets options() return a span over it.
constexpr OptionSpec kOptions[] = {{"--tsv", false},
                                   {"--como-pantalla", false},
                                   {"--todas", false},
                                   PictureOptions::kOptions[0],
                                   PictureOptions::kOptions[1],
                                   PictureOptions::kOptions[2],
                                   PictureOptions::kOptions[3],
                                   PictureOptions::kOptions[4]};

// Indexes the three coordinates unchecked, so callers pass only a target that was read whole.
Solution search(const std::vector<float>& target) {
    return BuscarSolucion(target[0], target[1], target[2]);
}

double toDegrees(double radians) {
    return radians * 180 / kPi;
}

// The inverse screen's drawing of the pose its search found, painted.
Expected<PictureFile::Painted> paint(const Solution& solution, const PictureOptions& pictures,
                                     const PictureFile& file) {
    // The lambda borrows this local drawing by reference, so it can be called only while this
    // function runs and must not be kept for later. The pose has to be set before file.paint() is
    // called.
    PoseDrawing drawing(pictures.gripperClosed(), pictures.forPrint());
    drawing.inverse(solution);
    return file.paint(pictures.size(),
                      [&](QPainter& painter, QSize size) { drawing.paint(painter, size); });
}

// One picture a line with a solution, finished on other threads while the next lines
// are read.
int runTsvPictures(const PictureOptions& pictures, Console& console) {
    // Checked before any line is read, so an unusable folder ends the command before a search or a
    // painting is started.
    if (const Expected<void> folder = pictures.checkFolder(); !folder) {
        return console.fail(folder.error());
    }
    // Holds the status of the last unreadable line, since each one overwrites it and reading goes
    // on. Unsolved lines are remembered apart: with one line of each kind, the result is the
    // unreadable line's status, whichever came first.
    int status = exit_status::kOk;
    bool unsolved = false;
    PictureQueue queue(console);
    TsvCases cases(console.in(), CaseReader::target());
    while (cases.next()) {
        const Expected<std::vector<float>> target = cases.values();
        if (!target) {
            queue.report(target.error().message);
            status = target.error().status;
            continue;
        }
        const Solution s = search(*target);
        // The picture is picked by line number, not by a count of solved targets, so a skipped
        // line does not shift the pictures of the lines after it.
        const PictureFile file = pictures.fileForLine(cases.lineNumber());
        if (!s.found) {
            queue.report(cases.lineName() + ": " + s.verdict() + "; no se escribe " +
                         quotePrintable(file.path(), 4096));
            unsolved = true;
            continue;
        }
        // A picture that cannot be painted or queued ends the run at once, while an unreadable or
        // unsolved line is only reported.
        Expected<PictureFile::Painted> painted = paint(s, pictures, file);
        const Expected<void> added = painted ? queue.add(std::move(*painted)) : painted.error();
        if (!added) {
            return console.fail(added.error());
        }
    }
    // Work may still be going on in other threads after the last line, so its failures can surface
    // here; the exit status is settled only after this call.
    if (const Expected<void> finished = queue.finish(); !finished) {
        return console.fail(finished.error());
    }
    // A line that could not be read outranks one without a solution.
    return status == exit_status::kOk && unsolved ? exit_status::kNoSolution : status;
}

// The target as read, the verdict, the candidate and, when found, the four angles in
// radians to the bit.
std::string row(const std::vector<float>& target, const Solution& s) {
    std::string text;
    for (float value : target) {
        text += shortest(value) + '\t';
    }
    // Verdict and candidate are written whether or not a pose was found, so a row has five cells
    // without a solution and nine with one.
    text += std::string(s.verdict()) + '\t' + std::to_string(s.candidate);
    if (s.found) {
        // Seventeen significant digits are enough to read back the same double.
        for (double t : {s.teta0, s.teta1, s.teta2, s.teta3}) {
            text += '\t' + significant(t, 17);
        }
    }
    return text + '\n';
}

// The target as read, the verdict and the joint boxes of the inverse screen: whole
// degrees, as its scene writes them; nothing more without a solution (the screen leaves
// the last pose standing).
std::string screenRow(const std::vector<float>& target, const Solution& s) {
    std::string text;
    for (float value : target) {
        text += shortest(value) + '\t';
    }
    text += s.verdict();
    // There is no candidate column here: a row has four cells without a solution and eight with
    // one.
    if (s.found) {
        for (double t : {s.teta0, s.teta1, s.teta2, s.teta3}) {
            text += '\t' + wholeDegreesText(t, {});
        }
    }
    return text + '\n';
}

// The answer and, with --todas, every other accepted candidate after it.
std::vector<Solution> solutionsFor(const std::vector<float>& target, bool every) {
    if (!every) {
        return {search(target)};
    }
    // An empty list gets one default Solution, so a target without solution still yields its row.
    // The result is therefore never empty, and run() relies on that when it subtracts one from its
    // size.
    std::vector<Solution> all = reportSearch(target[0], target[1], target[2]).solutions;
    if (all.empty()) {
        all.push_back(Solution{});
    }
    return all;
}

std::string angleLine(const Solution& s) {
    return "Candidato " + std::to_string(s.candidate) + ": cintura " +
           fixed(toDegrees(s.teta0), 2) + ", hombro " + fixed(toDegrees(s.teta1), 2) + ", codo " +
           fixed(toDegrees(s.teta2), 2) + ", muñeca " + fixed(toDegrees(s.teta3), 2) + '\n';
}

int runTsv(const PictureOptions& pictures, bool every, bool asOnScreen, Console& console) {
    // Pictures come first and leave the other two flags unused; run() has already refused both of
    // them together with a picture.
    if (pictures.wanted()) {
        return runTsvPictures(pictures, console);
    }
    return answerTsvCases(console, CaseReader::target(),
                          [every, asOnScreen](const std::vector<float>& target, std::ostream& out) {
                              for (const Solution& each : solutionsFor(target, every)) {
                                  out << (asOnScreen ? screenRow(target, each) : row(target, each));
                              }
                          });
}

}  // namespace

std::span<const OptionSpec> InversaCommand::options() const {
    return kOptions;
}

int InversaCommand::run(const ArgumentList& args, Console& console) const {
    const bool tsv = args.has("--tsv");
    const bool every = args.has("--todas");
    const Expected<PictureOptions> pictures =
        PictureOptions::read(args, tsv, false, "inversa", PoseDrawing::kInverseScreenSize);
    if (!pictures) {
        return console.fail(pictures.error());
    }
    // With --tsv the targets come from the input, so one given as arguments is refused rather than
    // ignored.
    if (tsv && !args.positionals().empty()) {
        return console.fail(misplacedOption("--tsv"));
    }
    const bool asOnScreen = args.has("--como-pantalla");
    if (asOnScreen && (!tsv || pictures->wanted())) {
        return console.fail(usageError("--como-pantalla solo vale con --tsv, sin -o (--help)"));
    }
    // A picture shows one pose: the screen's.
    if (every && pictures->wanted()) {
        return console.fail(
            usageError("--todas no vale con -o: el dibujo es el de la primera "
                       "solución, la de la pantalla"));
    }
    if (tsv) {
        return runTsv(*pictures, every, asOnScreen, console);
    }
    const Expected<std::vector<float>> target =
        CaseReader::target().fromArguments(args.positionals());
    if (!target) {
        return console.fail(target.error());
    }
    // From here the exit status depends on the kind of output. An unsolved target fails with
    // kNoSolution when a picture was asked for, but as text its verdict is a full answer and the
    // status is kOk.
    const Solution s = search(*target);
    if (pictures->wanted()) {
        const PictureFile file = pictures->file();
        if (!s.found) {
            const std::vector<float>& t = *target;
            return console.fail({exit_status::kNoSolution,
                                 "(" + shortest(t[0]) + ", " + shortest(t[1]) + ", " +
                                     shortest(t[2]) + "): " + s.verdict() + "; no se escribe " +
                                     quotePrintable(file.path(), 4096)});
        }
        // A single picture is finished directly, with no queue, and its failure decides the exit
        // status.
        Expected<PictureFile::Painted> painted = paint(s, *pictures, file);
        const Expected<void> drawn =
            painted ? PictureFile::finish(std::move(*painted)) : painted.error();
        return drawn ? exit_status::kOk : console.fail(drawn.error());
    }
    std::string text = std::string(s.verdict()) + '\n';
    if (s.found) {
        // Every number is turned into text here, never by the stream, whose locale could
        // change the decimal separator or group the digits.
        text += "Candidato: " + std::to_string(s.candidate) + " de " +
                std::to_string(kShoulderCandidates) + '\n';
        text += "Cintura:   " + fixed(toDegrees(s.teta0), 2) + '\n';
        text += "Hombro:    " + fixed(toDegrees(s.teta1), 2) + '\n';
        text += "Codo:      " + fixed(toDegrees(s.teta2), 2) + '\n';
        text += "Muñeca:    " + fixed(toDegrees(s.teta3), 2) + '\n';
    }
    if (every) {
        // The first entry is the answer already printed above, so the count and the loop leave it
        // out: three accepted candidates give "Otras soluciones: 2" and lines for entries 1 and 2.
        // Without a solution nothing is added.
        const std::vector<Solution> all = solutionsFor(*target, true);
        if (s.found) {
            text += "Otras soluciones: " + std::to_string(all.size() - 1) + '\n';
            for (std::size_t i = 1; i < all.size(); ++i) {
                text += angleLine(all[i]);
            }
        }
    }
    // The text goes out in one write after it is complete, and a failed write turns the status
    // into an error.
    const Expected<void> written = console.write(text);
    return written ? exit_status::kOk : console.fail(written.error());
}

}  // namespace cinematica
