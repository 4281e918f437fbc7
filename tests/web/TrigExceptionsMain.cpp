// trig-exceptions: the table of the C library's trigonometric results that the web
// edition takes in place of the nearest double (web/GlibcResultTable.cpp).
//
//   trig-exceptions write FILE [CALLS]   sweeps the screens, writes the table to FILE
//   trig-exceptions check FILE [CALLS]   sweeps the screens, fails unless FILE is that table
//
// With CALLS, every distinct call met is written there too, with glibc's result, for the
// page's own functions to be held to (web/RoundedMathCheck.cpp).
//
// The sweep runs the desktop's own screen steps, model and drawing (ScreenSweep.h) with
// every call of sin, cos, tan, atan, acos and atan2 noted (LibmRecorder.h), then holds
// the C library's result for each distinct argument to the nearest double
// (ExceptionTable.h). It prints what it met and found, and how long each part took.
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "ExceptionTable.h"
#include "GlibcCode.h"
#include "ScreenSweep.h"

using namespace cinematica::test;

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A table made for the other glibc code is not this machine's to check or to be held to:
// the page carries the one table, and on this processor the desktop's last bits are not
// those it was made for. Tests take this status as skipped.
constexpr int kOtherGlibcCode = 77;

std::string fileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether the table in `text` is for this machine's glibc code; says why not.
bool forThisMachine(const std::string& file, const std::string& text) {
    if (tableIsForThisMachine(text)) {
        return true;
    }
    const std::string here = "// For " + glibcCode();
    std::printf(
        "%s is made for\n  %s\nthis machine takes\n  %s\nso its desktop's last bits are "
        "not the page's here: skipped\n",
        file.c_str(), madeLine(text).c_str(), here.c_str());
    return false;
}

int usage() {
    std::fprintf(stderr,
                 "usage: trig-exceptions write|check FILE [CALLS]\n"
                 "       trig-exceptions matches FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        return usage();
    }
    const std::string mode = argv[1];
    const std::string file = argv[2];
    if (mode == "matches" && argc == 3) {
        return forThisMachine(file, fileText(file)) ? 0 : kOtherGlibcCode;
    }
    if (mode != "write" && mode != "check") {
        return usage();
    }
    // One thread for each processor this process may run on.
    cpu_set_t allowed;
    const int threads = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                            ? std::max(1, CPU_COUNT(&allowed))
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    auto start = std::chrono::steady_clock::now();
    std::vector<RecordedArguments> forward(static_cast<std::size_t>(threads));
    const SweepCounts poses = sweepForwardScreen(forward);
    std::printf("forward screen: %lld poses in %.1f s\n", poses.poses, secondsSince(start));
    start = std::chrono::steady_clock::now();
    std::vector<RecordedArguments> inverse(static_cast<std::size_t>(threads));
    const SweepCounts targets = sweepInverseScreen(inverse);
    std::printf("inverse screen: %lld targets in %.1f s\n", targets.targets, secondsSince(start));

    start = std::chrono::steady_clock::now();
    std::vector<RecordedArguments> all;
    all.reserve(forward.size() + inverse.size() + 1);
    std::move(forward.begin(), forward.end(), std::back_inserter(all));
    std::move(inverse.begin(), inverse.end(), std::back_inserter(all));
    all.push_back(std::move(unscopedArguments()));
    const ExceptionTable table = findExceptions(all, threads);
    std::printf("compared in %.1f s (%d threads)\n", secondsSince(start), threads);
    std::size_t listed = 0;
    for (int f = 0; f <= kLibmFunctions; ++f) {
        const std::size_t n = f < kLibmFunctions ? table.one[f].size() : table.atan2.size();
        listed += n;
        std::printf("  %-5s %9zu arguments, %6zu where glibc's result is not the nearest\n",
                    functionName(f), table.distinct[f], n);
    }
    if (table.met.empty()) {
        // The screens' steps always take sines and cosines: none noted means the calls
        // went past the recording functions, and an empty table would be wrong.
        std::fprintf(stderr, "trig-exceptions: no call of the C library's functions noted\n");
        return 1;
    }
    for (const std::string& a : table.undecided) {
        std::fprintf(stderr, "too near a midpoint to tell the nearest double: %s\n", a.c_str());
    }
    for (const std::string& a : table.sincosApart) {
        std::fprintf(stderr, "sincos and %s\n", a.c_str());
    }
    if (!table.undecided.empty() || !table.sincosApart.empty()) {
        return 1;
    }

    if (argc == 4) {
        if (!writeCallsMet(table, argv[3])) {
            std::fprintf(stderr, "trig-exceptions: cannot write %s\n", argv[3]);
            return 1;
        }
        std::printf("%zu calls written to %s\n", table.met.size(), argv[3]);
    }

    const std::string source = tableSource(table, glibcCode());
    if (mode == "write") {
        std::ofstream out(file, std::ios::binary);
        out << source;
        out.close();
        if (!out) {
            std::fprintf(stderr, "trig-exceptions: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%zu entries written to %s\n", listed, file.c_str());
        return 0;
    }
    const std::string present = fileText(file);
    if (present != source) {
        if (!forThisMachine(file, present)) {
            return kOtherGlibcCode;
        }
        std::fprintf(stderr,
                     "%s is not the table this build's screens and C library give: rewrite it "
                     "with `trig-exceptions write %s` and commit it\n",
                     file.c_str(), file.c_str());
        return 1;
    }
    std::printf("%s is up to date (%zu entries)\n", file.c_str(), listed);
    return 0;
}
