#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace cinematica {

// The companion's exit statuses, one for each kind of failure.
namespace exit_status {
inline constexpr int kOk = 0;
// Some number could not be read; in --tsv mode every other line was still answered.
inline constexpr int kBadInput = 1;
// Unknown command or option, a bad option value, a picture file name without .png or
// .svg, or nothing given.
inline constexpr int kBadUsage = 2;
// inversa with -o: the target has no solution, so there is no picture to write.
inline constexpr int kNoSolution = 3;
// A picture file could not be written; nothing was left in its place.
inline constexpr int kPictureNotWritten = 4;
// The standard output could not be written (full disk, reader gone).
inline constexpr int kOutputFailed = 5;
// corregir: some answer is wrong (or missing).
inline constexpr int kAnswersWrong = 6;
}  // namespace exit_status

// Why something failed: the exit status it ends the run with and the one line that
// says what was wrong.
struct Error {
    int status;
    std::string message;

    // The same failure, its message placed: "línea 3, campo 2 (y): ...".
    Error within(const std::string& place) const { return {status, place + ": " + message}; }
};

// A value or the error that kept it from being made.
template <typename T>
class [[nodiscard]] Expected {
  public:
    Expected(T value) : state_(std::move(value)) {}
    Expected(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& operator*() const { return std::get<0>(state_); }
    T& operator*() { return std::get<0>(state_); }
    const T* operator->() const { return &std::get<0>(state_); }
    const Error& error() const { return std::get<1>(state_); }

  private:
    std::variant<T, Error> state_;
};

// A step that gives nothing back: done, or the error that stopped it.
template <>
class [[nodiscard]] Expected<void> {
  public:
    Expected() = default;
    Expected(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *error_; }

  private:
    std::optional<Error> error_;
};

}  // namespace cinematica
