#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "Error.h"

class QPainter;

namespace cinematica {

// A picture written to a file: PNG through Qt's raster engine or SVG through
// QSvgGenerator, painted by the same function either way, made whole in memory and then
// put in the file by FileOutput (never half-written, never replacing a special file).
// The path is the raw bytes given on the command line.
class PictureFile {
  public:
    enum class Format { Png, Svg };
    using Painter = std::function<void(QPainter&, QSize)>;

    // The format a file name's extension asks for (.png or .svg, in any case).
    static std::optional<Format> formatOf(std::string_view path);
    static const char* extension(Format format);

    PictureFile(std::string path, Format format);

    const std::string& path() const { return path_; }

    // Paints the picture at the given size and writes it. The error (exit status 4)
    // names the file and the reason. Painting needs a QApplication.
    Expected<void> write(QSize size, const Painter& paint) const;

    // The same in two steps, so that the second can run on another thread: the picture
    // painted (on the thread of the QApplication, as the screens' drawing code needs),
    // then encoded and put in its file (on any thread).
    struct Painted {
        std::string path;
        Format format;
        QImage image;      // a PNG's pixels, to encode
        QByteArray bytes;  // an SVG's text
    };
    Expected<Painted> paint(QSize size, const Painter& paint) const;
    static Expected<void> finish(Painted painted);

  private:
    Error failed(const std::string& reason) const;

    std::string path_;
    Format format_;
};

}  // namespace cinematica
