#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

// An output that takes a number of bytes and then fails, as a full disk or a pipe whose
// reader has gone does. Unbuffered, so the failure shows at the first byte too many.
class FailingBuffer : public std::streambuf {
  public:
    explicit FailingBuffer(std::size_t room) : room_(room) {}
    std::string written;

  protected:
    int_type overflow(int_type c) override {
        if (written.size() >= room_) {
            return traits_type::eof();
        }
        written += traits_type::to_char_type(c);
        return c;
    }

  private:
    std::size_t room_;
};
