#include "FileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "SystemReason.h"

namespace cinematica {

namespace {

Error failure(int errorNumber) {
    return {exit_status::kPictureNotWritten, systemReason(errorNumber)};
}

// Writes every byte, carrying on after a short write; the errno of a failure.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The folder a path's file is in, with its final slash ("" for the current folder).
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

Expected<void> writeThrough(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return failure(errno);
    }
    const int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0) {
        return failure(errno);
    }
    if (error != 0) {
        return failure(error);
    }
    return {};
}

// A new file beside the target, made by this process alone (O_EXCL), with the usual
// permissions of a new file (0666 less the umask).
int createTemporary(const std::string& path, std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (;;) {
        name = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
}

Expected<void> replace(const std::string& path, std::string_view bytes, const struct stat* old) {
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0) {
        return failure(errno);
    }
    // The new file keeps an older one's permissions.
    int error = old == nullptr || ::fchmod(fd, old->st_mode & 07777) == 0 ? 0 : errno;
    if (error == 0) {
        error = writeAll(fd, bytes);
    }
    // close() is where some file systems report a write that did not fit.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failure(error);
    }
    return {};
}

}  // namespace

Expected<void> FileOutput::write(const std::string& path, std::string_view bytes) {
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        if (errno != ENOENT) {
            return failure(errno);
        }
        // Nothing there yet: the folder must be.
        struct stat folder {};
        const std::string parent = folderOf(path);
        if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0) {
            return failure(errno);
        }
        return replace(path, bytes, nullptr);
    }
    if (S_ISDIR(target.st_mode)) {
        return failure(EISDIR);
    }
    if (!S_ISREG(target.st_mode)) {
        return writeThrough(path, bytes);
    }
    if (::access(path.c_str(), W_OK) != 0) {
        return Error{exit_status::kPictureNotWritten,
                     "no hay permiso para escribir el archivo que ya existe"};
    }
    // A link is left as it is and the file it points to replaced.
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        return failure(errno);
    }
    return replace(resolved, bytes, &target);
}

Expected<void> FileOutput::checkFolder(const std::string& path) {
    struct stat folder {};
    if (::stat(path.c_str(), &folder) != 0) {
        return failure(errno);
    }
    if (!S_ISDIR(folder.st_mode)) {
        return Error{exit_status::kPictureNotWritten, "no es una carpeta"};
    }
    return {};
}

}  // namespace cinematica
