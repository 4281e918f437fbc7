/*
 * Turns an error number handed in by the caller into a phrase that can follow a message, through a
 * single switch that keeps no state and does not read errno itself.
 */
#include "SystemReason.h"

#include <cerrno>
#include <cstring>

namespace cinematica {

std::string systemReason(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
            return "no queda espacio en el disco";
        case EDQUOT:
            return "se ha agotado la cuota de disco";
        case EFBIG:
            return "el archivo sería mayor de lo que se permite";
        // Both refusals mean the same to the user, so they share one phrase.
        case EACCES:
        case EPERM:
            return "no hay permiso";
        case ENOENT:
            return "la carpeta no existe";
        case ENOTDIR:
            return "una parte de la ruta no es una carpeta";
        case EISDIR:
            return "es una carpeta";
        case EROFS:
            return "el sistema de archivos es de solo lectura";
        case ENAMETOOLONG:
            return "el nombre es demasiado largo";
        case EPIPE:
            return "el lector se ha ido (tubería rota)";
        case EIO:
            return "error de entrada/salida del dispositivo";
        case ENXIO:
            return "el dispositivo no está disponible";
        case EBUSY:
            return "el recurso está ocupado";
        // strerror's text may not be in Spanish, so the number goes first; the text is copied into
        // the result at once.
        default:
            return "error del sistema " + std::to_string(errorNumber) + " (" +
                   std::strerror(errorNumber) + ")";
    }
}

}  // namespace cinematica
