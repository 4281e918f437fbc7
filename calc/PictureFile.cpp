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

Expected<QByteArray> PictureFile::encode(QSize size, const Painter& paint) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format_ == Format::Png) {
        // Opaque, as the drawing area is.
        QImage image(size, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            paint(painter, size);
        }
        if (!image.save(&buffer, "PNG")) {
            return Error{exit_status::kPictureNotWritten, "no se pudo codificar el PNG"};
        }
    } else {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        // A pixel of the picture is a pixel of the screen at its usual 96 per inch, so
        // that the printed drawing is the size it has on the screen (675 pixels are
        // 178.6 mm, which fit an A4 page).
        generator.setResolution(96);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QStringLiteral("Cinemática"));
        QPainter painter;
        if (!painter.begin(&generator)) {
            return Error{exit_status::kPictureNotWritten, "no se pudo empezar el SVG"};
        }
        paint(painter, size);
        painter.end();
    }
    return bytes;
}

Expected<void> PictureFile::write(QSize size, const Painter& paint) const {
    const auto failed = [&](const std::string& reason) {
        return Error{exit_status::kPictureNotWritten,
                     "no se pudo escribir " + quotePrintable(path_, 4096) + ": " + reason};
    };
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return failed("hace falta una QApplication para dibujar");
    }
    // The whole picture is made before a byte of it goes out.
    const Expected<QByteArray> bytes = encode(size, paint);
    if (!bytes) {
        return failed(bytes.error().message);
    }
    const Expected<void> written =
        FileOutput::write(path_, std::string_view(bytes->constData(), bytes->size()));
    if (!written) {
        return failed(written.error().message);
    }
    return {};
}

}  // namespace cinematica
