#pragma once

#include <array>
#include <streambuf>

namespace cinematica {

// An output stream buffer over a file descriptor that keeps the reason of a failed
// write: the stream goes bad at the first failure (full disk, reader gone with SIGPIPE
// ignored) and the caller can say why.
class FdOutputBuffer : public std::streambuf {
  public:
    explicit FdOutputBuffer(int fd);
    ~FdOutputBuffer() override;
    FdOutputBuffer(const FdOutputBuffer&) = delete;
    FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;

    int fd() const { return fd_; }
    // The errno of the first failed write, 0 while none failed.
    int error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    // Writes out what is buffered; false once a write has failed.
    bool drain();

    int fd_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_;
};

}  // namespace cinematica
