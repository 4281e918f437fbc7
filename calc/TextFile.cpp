/*
 * Writes and reads whole files through Qt, with each failure returned as an Error that carries the
 * exit status and a message naming the path. Paths arrive as byte strings and are decoded by Qt
 * before use.
 */
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include "Quoting.h"

namespace cinematica {

Expected<void> writeTextFile(const std::string& path, std::string_view text) {
    // The limit of 4096 replaces quotePrintable's default of 80, which would cut many ordinary
    // paths.
    const auto failed = [&](const char* why) {
        return Error{exit_status::kPictureNotWritten,
                     "no se pudo escribir " + quotePrintable(path, 4096) + ": " + why};
    };
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    // Where no temporary file can be created, opening fails instead of writing straight over the
    // existing file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return failed("no se puede crear el archivo (¿existe la carpeta?, ¿hay permiso?)");
    }
    const auto size = static_cast<qint64>(text.size());
    // A write can be buffered: flush it and look at the file's error before the rename,
    // which would otherwise put a short file in place.
    if (file.write(text.data(), size) != size || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        // Discards the temporary file, so the target keeps its old contents.
        file.cancelWriting();
        return failed("no se pudo escribir entero (¿disco lleno?)");
    }
    if (!file.commit()) {
        return failed("no se pudo guardar");
    }
    return {};
}

Expected<std::string> readTextFile(const std::string& path, std::size_t maxBytes) {
    const auto unreadable = [&](const std::string& why) {
        return Error{exit_status::kBadInput,
                     "no se pudo leer " + quotePrintable(path, 4096) + ": " + why};
    };
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    const QFileInfo info(name);
    if (!info.exists()) {
        return unreadable("no existe");
    }
    if (info.isDir()) {
        return unreadable("es una carpeta");
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return unreadable("no se puede abrir (¿hay permiso?)");
    }
    // One byte more than allowed is requested: with a limit of 100, getting 101 bytes proves the
    // file too large without loading the rest, while exactly 100 is accepted.
    const QByteArray bytes = file.read(static_cast<qint64>(maxBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        return unreadable("error de lectura");
    }
    if (static_cast<std::size_t>(bytes.size()) > maxBytes) {
        return unreadable("es demasiado grande (más de " + std::to_string(maxBytes) + " bytes)");
    }
    return bytes.toStdString();
}

}  // namespace cinematica
