/*
 * Turns a drawing function into a PNG or SVG file in two stages. paint() runs the function on a
 * QImage for PNG, or through QSvgGenerator into a byte array for SVG; finish() encodes the PNG and
 * hands the bytes of either format to FileOutput. The Painted value carries path and format
 * between the stages, so finish() needs no PictureFile that is still alive. write() runs both in a
 * row, and failures are worded by failed().
 */
#include "PictureFile.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>

#include "FileOutput.h"
#include "Quoting.h"

namespace cinematica {

namespace {

// Lowers the ASCII letters of text but not those of suffix, so the suffix has to be given in lower
// case: "FOTO.PNG" matches ".png".
bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) {
        return false;
    }
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = tail[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != suffix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<PictureFile::Format> PictureFile::formatOf(std::string_view path) {
    if (endsWithNoCase(path, ".png")) {
        return Format::Png;
    }
    if (endsWithNoCase(path, ".svg")) {
        return Format::Svg;
    }
    return std::nullopt;
}

const char* PictureFile::extension(Format format) {
    return format == Format::Png ? "png" : "svg";
}

PictureFile::PictureFile(std::string path, Format format)
    : path_(std::move(path)), format_(format) {}

Error PictureFile::failed(const std::string& reason) const {
    return {exit_status::kPictureNotWritten,
            "no se pudo escribir " + quotePrintable(path_, 4096) + ": " + reason};
}

Expected<PictureFile::Painted> PictureFile::paint(QSize size, const Painter& paint) const {
    // qobject_cast yields null both when there is no application object and when it is a plain
    // QCoreApplication, so a run without the GUI gets an error before the drawing function is
    // called.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return failed("hace falta una QApplication para dibujar");
    }
    Painted painted{path_, format_, {}, {}};
    if (format_ == Format::Png) {
        // Opaque, as the drawing area is.
        painted.image = QImage(size, QImage::Format_RGB32);
        QPainter painter(&painted.image);
        paint(painter, size);
        return painted;
    }
    QBuffer buffer(&painted.bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // A pixel of the picture is a pixel of the screen at its usual 96 per inch, so that
    // the printed drawing is the size it has on the screen (675 pixels are 178.6 mm,
    // which fit an A4 page).
    generator.setResolution(96);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Cinemática"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        return failed("no se pudo empezar el SVG");
    }
    paint(painter, size);
    // The generator writes its document to the buffer when painting ends, so this must come before
    // painted is returned or its bytes would be incomplete.
    painter.end();
    return painted;
}

Expected<void> PictureFile::finish(Painted painted) {
    // Rebuilt from the painted data so that failed() can name the path in this static function.
    const PictureFile file(painted.path, painted.format);
    // An SVG's bytes are already complete after paint(); a PNG still has raw pixels, which are
    // compressed here so that the work can fall on another thread.
    if (file.format_ == Format::Png) {
        QBuffer buffer(&painted.bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!painted.image.save(&buffer, "PNG")) {
            return file.failed("no se pudo codificar el PNG");
        }
    }
    const Expected<void> written = FileOutput::write(
        file.path_, std::string_view(painted.bytes.constData(), painted.bytes.size()));
    if (!written) {
        return file.failed(written.error().message);
    }
    return {};
}

Expected<void> PictureFile::write(QSize size, const Painter& paint) const {
    // The parameter paint hides the method of the same name, hence the explicit this.
    Expected<Painted> painted = this->paint(size, paint);
    if (!painted) {
        return painted.error();
    }
    return finish(std::move(*painted));
}

}  // namespace cinematica
