#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QSize>

#include "Error.h"

class QPainter;

namespace cinematica {

// A picture written to a file: PNG through Qt's raster engine or SVG through
// QSvgGenerator, painted by the same function either way. The file is first written in
// full to a temporary file beside the target and then renamed over it (QSaveFile), so
// a failure never leaves a half-written picture, and never a file where there was none.
// A target that is a device, a named pipe or a socket is written to instead, as a
// stream: it is never replaced by a file.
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

  private:
    // The picture's bytes, made in memory.
    Expected<QByteArray> encode(QSize size, const Painter& paint) const;

    std::string path_;
    Format format_;
};

}  // namespace cinematica
