/*
 * Marks one answer sheet against one key: both files are read whole, markAnswers compares them,
 * and its report goes to the output. The steps run in that order and each returns at its own
 * failure, so a file that cannot be read or marked leaves no partial report.
 */
#include "CorregirCommand.h"

#include "Marking.h"
#include "Quoting.h"
#include "TextFile.h"

namespace cinematica {

namespace {

// A key or an answer sheet of a hundred cases is a few kilobytes.
constexpr std::size_t kMaxSheetBytes = 1 << 20;

}  // namespace

std::span<const OptionSpec> CorregirCommand::options() const {
    return {};
}

int CorregirCommand::run(const ArgumentList& args, Console& console) const {
    const std::vector<std::string>& files = args.positionals();
    if (files.size() != 2) {
        // With three words or more, the first one too many is the one named.
        return console.fail(usageError(
            files.size() < 2 ? "corregir necesita CLAVE y RESPUESTAS (--help)"
                             : "corregir: sobra " + quotePrintable(files[2]) + " (--help)"));
    }
    const Expected<std::string> key = readTextFile(files[0], kMaxSheetBytes);
    if (!key) {
        return console.fail(key.error());
    }
    const Expected<std::string> answers = readTextFile(files[1], kMaxSheetBytes);
    if (!answers) {
        return console.fail(answers.error());
    }
    const Expected<Marking> marking =
        markAnswers(*key, quotePrintable(files[0], 4096), *answers, quotePrintable(files[1], 4096));
    if (!marking) {
        return console.fail(marking.error());
    }
    // The report goes out before the verdict is given, so a failed write ends in status 5 and not
    // in 0 or 6.
    const Expected<void> written = console.write(marking->report);
    if (!written) {
        return console.fail(written.error());
    }
    return marking->right == marking->cases ? exit_status::kOk : exit_status::kAnswersWrong;
}

}  // namespace cinematica
