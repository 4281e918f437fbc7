#include "PictureFile.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgGenerator>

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

Expected<void> PictureFile::write(QSize size, const Painter& paint) const {
    const auto failed = [&](const std::string& reason) {
        return Error{exit_status::kPictureNotWritten,
                     "no se pudo escribir " + quotePrintable(path_, 4096) + ": " + reason};
    };
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return failed("hace falta una QApplication para dibujar");
    }
    QSaveFile file(QString::fromStdString(path_));
    // Never write over the target in place: without a temporary file beside it there
    // is no write at all.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return failed(file.errorString().toStdString());
    }
    if (format_ == Format::Png) {
        // Opaque, as the drawing area is.
        QImage image(size, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            paint(painter, size);
        }
        if (!image.save(&file, "PNG")) {
            file.cancelWriting();
            return failed(file.error() != QFileDevice::NoError ? file.errorString().toStdString()
                                                               : "no se pudo codificar el PNG");
        }
    } else {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QStringLiteral("Cinemática"));
        QPainter painter;
        if (!painter.begin(&generator)) {
            file.cancelWriting();
            return failed("no se pudo empezar el SVG");
        }
        paint(painter, size);
        painter.end();
    }
    if (!file.commit()) {
        return failed(file.errorString().toStdString());
    }
    return {};
}

}  // namespace cinematica
