#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <future>
#include <optional>
#include <string>

#include "Console.h"
#include "Error.h"
#include "PictureFile.h"

namespace cinematica {

// The pictures of a --tsv run, finished on other threads: each is painted on the
// caller's thread (the screens' drawing code needs it), then encoded and written by a
// worker while the next ones are painted, a few at a time so that memory stays bounded.
// What the run says comes out in input order, as one thread would say it: a line's
// message waits for the pictures of the lines before it, and the first picture that
// fails ends the run, the messages of later lines unsaid. On a terminal the error output
// shows how many pictures are written.
class PictureQueue {
  public:
    explicit PictureQueue(Console& console);
    // Waits for every picture still being written.
    ~PictureQueue();
    PictureQueue(const PictureQueue&) = delete;
    PictureQueue& operator=(const PictureQueue&) = delete;

    // A message about the line being read, said after the pictures of earlier lines.
    void report(std::string message);
    // A painted picture to finish; the error of a picture that failed, once it is known
    // (the run is to stop then).
    Expected<void> add(PictureFile::Painted picture);
    // Waits for every picture; the error of the first that failed.
    Expected<void> finish();

  private:
    struct Entry {
        std::optional<std::future<Expected<void>>> picture;
        std::string message;
    };

    // Settles the oldest entry: says its message or takes its picture's outcome.
    Expected<void> settleFront();
    // Settles what is already done at the front, without waiting.
    Expected<void> settleReady();
    void abandon();
    void showProgress();

    Console& console_;
    std::deque<Entry> entries_;
    std::size_t inFlight_ = 0;
    std::size_t written_ = 0;
    std::size_t limit_;
    std::chrono::steady_clock::time_point lastProgress_;
};

}  // namespace cinematica
