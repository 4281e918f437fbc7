/*
 * Gathers stream output in a fixed array and sends it to the descriptor when the array fills, on a
 * flush and on destruction. All three go through drain(), which keeps the first errno; after that,
 * output is discarded and the stream is told of the failure. The descriptor is not closed here.
 */
#include "FdOutputBuffer.h"

#include <unistd.h>
#include <cerrno>

namespace cinematica {

FdOutputBuffer::FdOutputBuffer(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutputBuffer::~FdOutputBuffer() {
    drain();
}

bool FdOutputBuffer::drain() {
    if (error_ != 0) {
        // Nothing more goes out after a failure.
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return false;
    }
    const char* next = pbase();
    while (next < pptr()) {
        // write() may take less than asked: if 60 of 100 bytes go out, the loop sends the other
        // 40.
        const ssize_t written = ::write(fd_, next, static_cast<size_t>(pptr() - next));
        if (written < 0) {
            // A signal interrupted the call before anything was written, so it is tried again and
            // not kept as an error.
            if (errno == EINTR) {
                continue;
            }
            error_ = errno;
            break;
        }
        next += written;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type c) {
    if (!drain()) {
        return traits_type::eof();
    }
    // The array has just been emptied, so c fits; eof carries no character and asks only for the
    // drain.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int FdOutputBuffer::sync() {
    return drain() ? 0 : -1;
}

}  // namespace cinematica
