/*
 * Stands in for seven trigonometric functions of the C library: each extern "C" definition notes
 * its argument's bits, then hands the call to the real function. Notes go to the record that the
 * calling thread's innermost scope put in current, without a lock, or to one shared record under a
 * mutex. The real functions are reached through pointers looked up once, on first use, because a
 * plain call by name would come back to these definitions.
 */
#include "LibmRecorder.h"

#include <dlfcn.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <mutex>

// No <cmath> here: this file defines the C library's functions in its place.

namespace cinematica::test {

namespace {

thread_local RecordedArguments* current = nullptr;
std::mutex unscopedMutex;

// Searches the given library and its dependencies, not the program's own function of the same
// name. Function must match the C signature, as the cast does not check it.
template <typename Function>
Function resolve(void* library, const char* name) {
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) {
        std::fprintf(stderr, "trig-exceptions: no %s in the C library's libm\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(symbol);
}

void note(LibmFunction function, double x) {
    // The bit pattern is the key, so 0.0 and -0.0 stay two arguments and a NaN equals itself.
    const auto key = std::bit_cast<std::uint64_t>(x);
    if (current != nullptr) {
        current->one[static_cast<int>(function)].insert(key);
        return;
    }
    const std::lock_guard lock(unscopedMutex);
    unscopedArguments().one[static_cast<int>(function)].insert(key);
}

void notePair(double y, double x) {
    const std::pair key{std::bit_cast<std::uint64_t>(y), std::bit_cast<std::uint64_t>(x)};
    if (current != nullptr) {
        // Pairs are appended as they come, so repeats stay in the vector.
        current->atan2.push_back(key);
        return;
    }
    const std::lock_guard lock(unscopedMutex);
    unscopedArguments().atan2.push_back(key);
}

}  // namespace

const GlibcFunctions& glibc() {
    static const GlibcFunctions functions = [] {
        void* libm = dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
        if (libm == nullptr) {
            std::fprintf(stderr, "trig-exceptions: %s\n", dlerror());
            std::abort();
        }
        using One = double (*)(double);
        return GlibcFunctions{resolve<One>(libm, "sin"),
                              resolve<One>(libm, "cos"),
                              resolve<One>(libm, "tan"),
                              resolve<One>(libm, "atan"),
                              resolve<One>(libm, "acos"),
                              resolve<double (*)(double, double)>(libm, "atan2"),
                              resolve<void (*)(double, double*, double*)>(libm, "sincos")};
    }();
    return functions;
}

// Inside this member the names are the pointer fields, so these calls go straight to the C library
// and are not noted.
double GlibcFunctions::call(LibmFunction function, double x) const {
    switch (function) {
        case LibmFunction::sin:
            return sin(x);
        case LibmFunction::cos:
            return cos(x);
        case LibmFunction::tan:
            return tan(x);
        case LibmFunction::atan:
            return atan(x);
        case LibmFunction::acos:
            return acos(x);
    }
    std::abort();
}

// Remembers the record in use before it, so nested scopes must end in reverse order on the same
// thread. The record must outlive the scope.
RecordingScope::RecordingScope(RecordedArguments& into) : previous_(current) {
    current = &into;
}

RecordingScope::~RecordingScope() {
    current = previous_;
}

RecordedArguments& unscopedArguments() {
    static RecordedArguments arguments;
    return arguments;
}

}  // namespace cinematica::test

using cinematica::test::glibc;
using cinematica::test::LibmFunction;
using cinematica::test::note;
using cinematica::test::notePair;

extern "C" {

double sin(double x) noexcept {
    note(LibmFunction::sin, x);
    return glibc().sin(x);
}

double cos(double x) noexcept {
    note(LibmFunction::cos, x);
    return glibc().cos(x);
}

double tan(double x) noexcept {
    note(LibmFunction::tan, x);
    return glibc().tan(x);
}

double atan(double x) noexcept {
    note(LibmFunction::atan, x);
    return glibc().atan(x);
}

double acos(double x) noexcept {
    note(LibmFunction::acos, x);
    return glibc().acos(x);
}

double atan2(double y, double x) noexcept {
    notePair(y, x);
    return glibc().atan2(y, x);
}

void sincos(double x, double* s, double* c) noexcept {
    note(LibmFunction::sin, x);
    note(LibmFunction::cos, x);
    glibc().sincos(x, s, c);
}
}
