/*
 * Turns a kind of exercise, a seed and a count into a folder with four text files and the pictures
 * that go with them. run checks its arguments before it makes the folder, then builds a single
 * ExerciseSheet and takes the texts and pictures from it, so that they agree on the cases. The
 * helpers hand their errors back and run reports them, stopping at the first; what was written
 * before that stays in the folder.
 */
#include "EjercicioCommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ExerciseSheet.h"
#include "NumberText.h"
#include "PictureOptions.h"
#include "PoseDrawing.h"
#include "Quoting.h"
#include "TextFile.h"

namespace cinematica {

namespace {

// Entry 1 of PictureOptions::kOptions is not in the list, unlike in dibujar.
constexpr OptionSpec kOptions[] = {{"--semilla", true},         {"--cuantos", true},
                                   PictureOptions::kOptions[0], PictureOptions::kOptions[2],
                                   PictureOptions::kOptions[3], PictureOptions::kOptions[4]};

constexpr int kDefaultCount = 10;

// An absent option gives the fallback without a check against the limits, so callers must pass one
// that lies within them.
Expected<int> wholeOption(const ArgumentList& args, std::string_view name, int fallback, int max) {
    const ArgumentList::Value* value = args.value(name);
    if (value == nullptr) {
        return fallback;
    }
    // A sheet needs at least one case, while 0 is a valid seed.
    const int min = name == "--cuantos" ? 1 : 0;
    const std::optional<int> number = readWholeNumber(value->text, min, max);
    if (!number) {
        return usageError(std::string(name) + ": " + quotePrintable(value->text) +
                          " no es un número entero de " + std::to_string(min) + " a " +
                          std::to_string(max));
    }
    return *number;
}

// The slash is added only where it is missing: tema and tema/ both give tema/hoja.md.
std::string inFolder(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// Makes only the last folder of the path, since mkdir creates no parents: for a/b, a must already
// be there. A folder that exists is used as it is, along with whatever it holds.
Expected<void> makeFolder(const std::string& folder) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(folder));
    if (!QFileInfo::exists(name) && !QDir().mkdir(name)) {
        return Error{exit_status::kPictureNotWritten,
                     "no se pudo crear la carpeta " + quotePrintable(folder, 4096)};
    }
    // Catches a name that already belongs to an ordinary file, for which mkdir was not even tried.
    if (!QFileInfo(name).isDir()) {
        return Error{
            exit_status::kPictureNotWritten,
            "no se pudo escribir en " + quotePrintable(folder, 4096) + ": no es una carpeta"};
    }
    return {};
}

Expected<void> writePictures(const ExerciseSheet& sheet, const PictureOptions& pictures) {
    const PictureFile::Format format = pictures.folderFormat();
    for (const ExerciseSheet::Case& c : sheet.cases()) {
        // A target out of reach has no pose to draw; keyMarkdown leaves out its link by the same
        // test.
        if (!sheet.hasPicture(c)) {
            continue;
        }
        // The false stands where dibujar passes gripperClosed(), so the sheets show the gripper
        // open.
        PoseDrawing drawing(false, pictures.forPrint());
        if (sheet.kind() == ExerciseSheet::Kind::Directa) {
            drawing.forward(static_cast<float>(c.given[0]), static_cast<float>(c.given[1]),
                            static_cast<float>(c.given[2]), static_cast<float>(c.given[3]));
        } else {
            drawing.inverse(c.solution);
        }
        // The name comes from the same pictureName, with the extension of the same format, as the
        // links in the Markdown texts, so link and file match.
        const PictureFile file(
            inFolder(pictures.output(), sheet.pictureName(c, PictureFile::extension(format))),
            format);
        const Expected<void> written = file.write(
            pictures.size(), [&](QPainter& painter, QSize size) { drawing.paint(painter, size); });
        if (!written) {
            return written;
        }
    }
    return {};
}

}  // namespace

std::span<const OptionSpec> EjercicioCommand::options() const {
    return kOptions;
}

int EjercicioCommand::run(const ArgumentList& args, Console& console) const {
    const std::vector<std::string>& words = args.positionals();
    if (words.size() != 1 || (words[0] != "directa" && words[0] != "inversa")) {
        // The cases are told apart in order: no word, a wrong first word, a word too many. For
        // "directa inversa" the first word is right, so the message names the second as extra.
        return console.fail(usageError(
            words.empty() ? "ejercicio necesita directa o inversa (--help)"
            : words[0] != "directa" && words[0] != "inversa"
                ? "ejercicio: " + quotePrintable(words[0]) + " no es directa ni inversa (--help)"
                : "ejercicio: sobra " + quotePrintable(words[1]) + " (--help)"));
    }
    const auto kind =
        words[0] == "directa" ? ExerciseSheet::Kind::Directa : ExerciseSheet::Kind::Inversa;
    // Asked before the other options are read, so a run without -o hears about the folder first,
    // whatever else is wrong with its options.
    if (!args.has("-o")) {
        return console.fail(usageError("ejercicio necesita -o CARPETA/ (--help)"));
    }
    // Without --semilla the seed is 1, so repeating the command gives the same sheet and not a
    // fresh one.
    const Expected<int> seed = wholeOption(args, "--semilla", 1, ExerciseSheet::kMaxSeed);
    if (!seed) {
        return console.fail(seed.error());
    }
    const Expected<int> count =
        wholeOption(args, "--cuantos", kDefaultCount, ExerciseSheet::kMaxCases);
    if (!count) {
        return console.fail(count.error());
    }
    const Expected<PictureOptions> pictures = PictureOptions::read(
        args, true, true, "ejercicio",
        kind == ExerciseSheet::Kind::Directa ? PoseDrawing::kForwardScreenSize
                                             : PoseDrawing::kInverseScreenSize);
    if (!pictures) {
        return console.fail(pictures.error());
    }
    const std::string& folder = pictures->output();
    if (const Expected<void> made = makeFolder(folder); !made) {
        return console.fail(made.error());
    }

    // wholeOption lets no negative seed through, so the cast to unsigned keeps its value.
    const ExerciseSheet sheet(kind, static_cast<std::uint64_t>(*seed), *count);
    const char* extension = PictureFile::extension(pictures->folderFormat());
    // The four texts are complete in memory before the first file is written.
    const std::pair<const char*, std::string> texts[] = {
        {"hoja.md", sheet.questions(extension)},
        {"clave.tsv", sheet.keyTsv()},
        {"clave.md", sheet.keyMarkdown(extension)},
        {"respuestas.tsv", sheet.answerTemplate()},
    };
    // The pictures first, so that a sheet never points at pictures that are not there.
    if (const Expected<void> drawn = writePictures(sheet, *pictures); !drawn) {
        return console.fail(drawn.error());
    }
    for (const auto& [name, text] : texts) {
        if (const Expected<void> written = writeTextFile(inFolder(folder, name), text); !written) {
            return console.fail(written.error());
        }
    }
    return exit_status::kOk;
}

}  // namespace cinematica
