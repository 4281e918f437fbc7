/*
 * Picks one of three lessons by the first word, checks the numbers after it and writes the
 * document in the chosen format. Each failure goes through console.fail, whose result becomes the
 * exit status. The arguments are checked before the single write at the end, so a bad command line
 * prints no part of a lesson.
 */
#include "ExplicarCommand.h"

#include <string>
#include <vector>

#include "CaseReader.h"
#include "DhTable.h"
#include "ExplainForward.h"
#include "ExplainInverse.h"
#include "Quoting.h"

namespace cinematica {

namespace {

constexpr OptionSpec kOptions[] = {{"--formato", true}};

// Leaving the option out is the same as asking for texto. The names must match exactly: "MD" is a
// usage error.
Expected<TextDocument::Format> formatOf(const ArgumentList& args) {
    const ArgumentList::Value* format = args.value("--formato");
    if (format == nullptr || format->text == "texto") {
        return TextDocument::Format::Text;
    }
    if (format->text == "md") {
        return TextDocument::Format::Markdown;
    }
    if (format->text == "html") {
        return TextDocument::Format::Html;
    }
    return usageError("--formato: " + quotePrintable(format->text) + " no es texto, md ni html");
}

}  // namespace

std::span<const OptionSpec> ExplicarCommand::options() const {
    return kOptions;
}

int ExplicarCommand::run(const ArgumentList& args, Console& console) const {
    // The format is checked before the words, so with both wrong the user hears about the format
    // first.
    const Expected<TextDocument::Format> format = formatOf(args);
    if (!format) {
        return console.fail(format.error());
    }
    const std::vector<std::string>& words = args.positionals();
    if (words.empty()) {
        return console.fail(usageError("explicar necesita qué: directa, inversa o dh (--help)"));
    }
    // Words is known not to be empty here, so skipping the first is valid; "dh" alone leaves an
    // empty list.
    const std::vector<std::string> numbers(words.begin() + 1, words.end());
    TextDocument document;
    if (words[0] == "directa") {
        const Expected<std::vector<float>> pose = CaseReader::pose().fromArguments(numbers);
        if (!pose) {
            return console.fail(pose.error());
        }
        // The indexes rely on the pose reader giving four values when it succeeds, and below on
        // the target reader giving three.
        const std::vector<float>& p = *pose;
        document = explainForward(p[0], p[1], p[2], p[3]);
    } else if (words[0] == "inversa") {
        const Expected<std::vector<float>> target = CaseReader::target().fromArguments(numbers);
        if (!target) {
            return console.fail(target.error());
        }
        const std::vector<float>& t = *target;
        document = explainInverse(t[0], t[1], t[2]);
    } else if (words[0] == "dh") {
        if (!numbers.empty()) {
            return console.fail(
                usageError("explicar dh no lleva números: sobra " + quotePrintable(numbers[0])));
        }
        document = explainDh();
    } else {
        return console.fail(usageError("explicar: " + quotePrintable(words[0]) +
                                       " no es directa, inversa ni dh (--help)"));
    }
    // The result of the write counts too: output that could not be written must not end with the
    // status of success.
    const Expected<void> written = console.write(document.render(*format));
    return written ? exit_status::kOk : console.fail(written.error());
}

}  // namespace cinematica
