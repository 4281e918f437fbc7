#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <QSize>

#include "ArgumentList.h"
#include "Error.h"
#include "PictureFile.h"

namespace cinematica {

// What a command that draws its cases was asked for: one picture (-o FILE, its format
// by the extension) or, with --tsv, one per input line in a folder (-o FOLDER/, the
// format by --formato), at a size (--tamaño), with the gripper open or closed.
class PictureOptions {
  public:
    static constexpr OptionSpec kOptions[] = {{"-o", true},
                                              {"--pinza", true},
                                              {"--tamaño", true, "--tamano"},
                                              {"--formato", true},
                                              {"--para-imprimir", false}};

    // Reads and checks the options: their values, and that they fit together (--formato
    // only for a folder, --pinza and --tamaño only with a picture, a file name that ends
    // in .png or .svg). required: the command has nothing to do without -o.
    static Expected<PictureOptions> read(const ArgumentList& args, bool tsv, bool required,
                                         const std::string& command, QSize defaultSize);

    // Whether a picture was asked for at all.
    bool wanted() const { return output_.has_value(); }
    bool gripperClosed() const { return gripperClosed_; }
    // --para-imprimir: the print palette instead of the screen's colours.
    bool forPrint() const { return forPrint_; }
    QSize size() const { return size_; }

    // The one picture.
    PictureFile file() const;
    // With --tsv: the folder must be there.
    Expected<void> checkFolder() const;
    // The folder (or file) -o names, and the format --formato gives a folder's pictures.
    const std::string& output() const { return *output_; }
    PictureFile::Format folderFormat() const { return folderFormat_; }
    // The picture of input line n, zero-padded so that the files sort in input order
    // ("linea-000001.png").
    PictureFile fileForLine(std::uint64_t line) const;

  private:
    std::optional<std::string> output_;
    bool gripperClosed_ = false;
    bool forPrint_ = false;
    QSize size_;
    PictureFile::Format folderFormat_ = PictureFile::Format::Png;
};

}  // namespace cinematica
