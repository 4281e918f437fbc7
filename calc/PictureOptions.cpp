/*
 * Turns the command line's picture options into a checked PictureOptions, and from that into the
 * files to write. read() first takes each option's value, then tests the combinations, since
 * whether one is allowed depends on -o and --tsv. The other methods rely on those checks and
 * dereference output_ without testing it, so they are for use once wanted() is true. file() serves
 * a single picture; checkFolder() and fileForLine() serve a folder of them.
 */
#include "PictureOptions.h"

#include "FileOutput.h"
#include "NumberText.h"
#include "Quoting.h"

namespace cinematica {

namespace {

constexpr int kMaxSide = 4096;

// "ANCHOxALTO" (or with "×"): two whole numbers of pixels from 1 to kMaxSide.
std::optional<QSize> readSize(std::string_view text) {
    std::size_t cross = text.find_first_of("xX");
    std::size_t crossLength = 1;
    if (cross == std::string_view::npos) {
        cross = text.find("\u00d7");
        // The multiplication sign takes two bytes in UTF-8, and both must be skipped before the
        // height is read.
        crossLength = 2;
    }
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    // "675x485" splits into 675 and 485. The split is at the first cross, so "675x485x2" leaves
    // "485x2" as the height, which is no number; an empty side, as in "675x", fails the same way.
    const std::optional<int> width = readWholeNumber(text.substr(0, cross), 1, kMaxSide);
    const std::optional<int> height =
        readWholeNumber(text.substr(cross + crossLength), 1, kMaxSide);
    if (!width || !height) {
        return std::nullopt;
    }
    return QSize(*width, *height);
}

}  // namespace

Expected<PictureOptions> PictureOptions::read(const ArgumentList& args, bool tsv, bool required,
                                              const std::string& command, QSize defaultSize) {
    PictureOptions options;
    options.size_ = defaultSize;
    if (const ArgumentList::Value* output = args.value("-o")) {
        if (output->text.empty()) {
            return usageError("-o: falta el nombre del archivo");
        }
        options.output_ = output->text;
    }
    const ArgumentList::Value* gripper = args.value("--pinza");
    if (gripper) {
        if (gripper->text != "cerrada" && gripper->text != "abierta") {
            return usageError("--pinza: " + quotePrintable(gripper->text) +
                              " no es \"cerrada\" ni \"abierta\"");
        }
        options.gripperClosed_ = gripper->text == "cerrada";
    }
    const ArgumentList::Value* format = args.value("--formato");
    if (format) {
        if (format->text != "png" && format->text != "svg") {
            return usageError("--formato: " + quotePrintable(format->text) + " no es png ni svg");
        }
        options.folderFormat_ =
            format->text == "svg" ? PictureFile::Format::Svg : PictureFile::Format::Png;
    }
    const ArgumentList::Value* size = args.value("--tamaño");
    if (size) {
        const std::optional<QSize> read = readSize(size->text);
        if (!read) {
            return usageError(size->spelling + ": " + quotePrintable(size->text) +
                              " no es ANCHOxALTO en píxeles, de 1 a 4096 cada uno");
        }
        options.size_ = *read;
    }

    // Commands that can do something else without a picture pass required as false and go on with
    // output_ empty.
    if (required && !options.output_) {
        return usageError(command + " necesita -o ARCHIVO (--help)");
    }
    options.forPrint_ = args.has("--para-imprimir");
    // These options only shape a picture, so without -o they would have no effect and are refused.
    // When several are given, the error names the first in the order --pinza, --tamaño,
    // --para-imprimir.
    if (!options.output_ && (gripper || size || options.forPrint_)) {
        return misplacedOption(gripper ? "--pinza" : size ? "--tamaño" : "--para-imprimir");
    }
    if (format && !(tsv && options.output_)) {
        return usageError("--formato solo vale con --tsv -o CARPETA/ (--help)");
    }
    // A single picture's format comes from its name; a folder of pictures has --formato.
    if (options.output_ && !tsv && !PictureFile::formatOf(*options.output_)) {
        return usageError("-o: " + quotePrintable(*options.output_) +
                          ": extensión desconocida (se escribe .png o .svg)");
    }
    return options;
}

PictureFile PictureOptions::file() const {
    // Both dereferences hold because of read(): without --tsv it accepts an -o only if formatOf
    // recognises its extension. With --tsv that test is skipped, and a name such as "dibujos/"
    // would have no format here.
    return PictureFile(*output_, *PictureFile::formatOf(*output_));
}

// Lets a command find out that the folder cannot be used before it paints anything; the error has
// the same exit status as a picture that fails to be written.
Expected<void> PictureOptions::checkFolder() const {
    if (const Expected<void> folder = FileOutput::checkFolder(*output_); !folder) {
        return Error{exit_status::kPictureNotWritten, "no se pudo escribir en " +
                                                          quotePrintable(*output_, 4096) + ": " +
                                                          folder.error().message};
    }
    return {};
}

PictureFile PictureOptions::fileForLine(std::uint64_t line) const {
    std::string number = std::to_string(line);
    if (number.size() < 6) {
        number.insert(0, 6 - number.size(), '0');
    }
    std::string path = *output_;
    // "dibujos" and "dibujos/" name the same folder, so the separator is added just when it is not
    // there.
    if (!path.ends_with('/')) {
        path += '/';
    }
    return PictureFile(path + "linea-" + number + "." + PictureFile::extension(folderFormat_),
                       folderFormat_);
}

}  // namespace cinematica
