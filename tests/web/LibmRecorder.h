#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "ArgumentSet.h"

namespace cinematica::test {

// The trigonometric functions the model and the drawing call.
enum class LibmFunction { sin, cos, tan, atan, acos };
inline constexpr int kLibmFunctions = 5;

// The C library's own functions, reached past the recording definitions below.
struct GlibcFunctions {
    double (*sin)(double);
    double (*cos)(double);
    double (*tan)(double);
    double (*atan)(double);
    double (*acos)(double);
    double (*atan2)(double, double);
    void (*sincos)(double, double*, double*);
    double call(LibmFunction function, double x) const;
};
const GlibcFunctions& glibc();

// The distinct arguments of every call the program's code made. The tool that links
// LibmRecorder.cpp defines sin, cos, tan, atan, acos, atan2 and sincos itself: every
// call of the model's and the drawing's code, linked into it as into the desktop's
// programs, lands there, is noted, and is answered by the C library's function. A
// sincos call (the compiler joins a sine and a cosine of one argument into one) notes
// its argument as a sine's and a cosine's.
struct RecordedArguments {
    std::array<ArgumentSet, kLibmFunctions> one;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> atan2;  // (y, x) bits
};

// While one lives, the calls made on its thread are noted in it; calls on a thread
// without one go to a shared record (those of static initialisation, say).
class RecordingScope {
  public:
    explicit RecordingScope(RecordedArguments& into);
    ~RecordingScope();
    RecordingScope(const RecordingScope&) = delete;
    RecordingScope& operator=(const RecordingScope&) = delete;

  private:
    RecordedArguments* previous_;
};

// What was noted outside any scope; read it once every thread has finished.
RecordedArguments& unscopedArguments();

}  // namespace cinematica::test
