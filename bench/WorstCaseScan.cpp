// The inverse search's work over a fine grid of targets: how many arctangents it takes
// for each, counted by wrapping the C library's atan at link time (-Wl,--wrap=atan), so
// the search runs unchanged and gives the same bits. The search's work depends on the
// target only through its distance from the vertical axis and its height (the waist
// angle only decides whether it runs at all), so the scan runs over the plane y = 0:
// x and z from -35 to 35 in steps of 1/64, the bars' box (x 0 to 30, z -30 to 30) and
// beyond. It prints the targets that take the most arctangents, with the plain
// step-by-step search's count beside them, and how the counts spread.
// With --time the same grid is scanned by time: each target's fastest of three searches,
// then the slowest twenty again, each the median of 201 searches. The arctangents stop
// telling the work once the search drops candidates without them; the time does not.
// Usage: worst_case_scan [--time] [step denominator, default 64]
//        worst_case_scan --target x y z   (the counts for one target)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "InverseSearch.h"
#include "ReferenceSearch.h"

namespace {

long atanCalls = 0;
// Where the timed searches' answers go, so that none is left out.
volatile int answerSink = 0;

}  // namespace

extern "C" double __real_atan(double x);
extern "C" double __wrap_atan(double x) {
    ++atanCalls;
    return __real_atan(x);
}

namespace {

struct Count {
    float x, z;
    long atans;
    int candidate;
};

template <typename Search>
long arctangents(Search search, float x, float y, float z) {
    atanCalls = 0;
    search(x, y, z);
    return atanCalls;
}

}  // namespace

double nanoseconds(float x, float z, int runs) {
    std::vector<double> times;
    for (int n = 0; n < runs; ++n) {
        const auto t0 = std::chrono::steady_clock::now();
        const cinematica::Solution s = cinematica::BuscarSolucion(x, 0, z);
        const auto t1 = std::chrono::steady_clock::now();
        answerSink = s.candidate;
        times.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
    }
    std::sort(times.begin(), times.end());
    return runs >= 3 ? times[static_cast<std::size_t>(runs / 2)] : times.front();
}

int scanByTime(int denominator) {
    struct Timed {
        float x, z;
        double ns;
    };
    const int extent = 35 * denominator;
    std::vector<Timed> slowest;
    for (int i = -extent; i <= extent; ++i) {
        for (int k = -extent; k <= extent; ++k) {
            const float x = float(double(i) / denominator);
            const float z = float(double(k) / denominator);
            double best = 1e300;
            for (int n = 0; n < 3; ++n) {
                best = std::min(best, nanoseconds(x, z, 1));
            }
            if (slowest.size() < 200 || best > slowest.back().ns) {
                slowest.push_back({x, z, best});
                std::sort(slowest.begin(), slowest.end(),
                          [](const Timed& a, const Timed& b) { return a.ns > b.ns; });
                if (slowest.size() > 200) {
                    slowest.pop_back();
                }
            }
        }
    }
    for (Timed& t : slowest) {
        t.ns = nanoseconds(t.x, t.z, 201);
    }
    std::sort(slowest.begin(), slowest.end(),
              [](const Timed& a, const Timed& b) { return a.ns > b.ns; });
    std::printf(
        "slowest targets (x, 0, z), x and z from -35 to 35 in steps of 1/%d, median of 201\n",
        denominator);
    for (std::size_t n = 0; n < 20 && n < slowest.size(); ++n) {
        std::printf("(%g, 0, %g)\t%.0f ns\n", double(slowest[n].x), double(slowest[n].z),
                    slowest[n].ns);
    }
    return 0;
}

int main(int argc, char* argv[]) {
    if (argc >= 2 && std::string(argv[1]) == "--time") {
        const int denominator = argc > 2 ? std::atoi(argv[2]) : 64;
        return denominator < 1 ? 2 : scanByTime(denominator);
    }
    const auto plain = [](float x, float y, float z) {
        return cinematica::reference::stepByStepSearch(x, y, z);
    };
    if (argc == 5 && std::string(argv[1]) == "--target") {
        const float x = std::strtof(argv[2], nullptr), y = std::strtof(argv[3], nullptr),
                    z = std::strtof(argv[4], nullptr);
        std::printf("(%g, %g, %g): %ld arctangents, the plain search %ld\n", double(x), double(y),
                    double(z), arctangents(cinematica::BuscarSolucion, x, y, z),
                    arctangents(plain, x, y, z));
        return 0;
    }
    const int denominator = argc > 1 ? std::atoi(argv[1]) : 64;
    if (denominator < 1) {
        std::fprintf(stderr, "usage: %s [step denominator]\n", argv[0]);
        return 2;
    }
    const int extent = 35 * denominator;
    std::vector<Count> worst;
    std::map<long, long> spread;
    long targets = 0;
    for (int i = -extent; i <= extent; ++i) {
        for (int k = -extent; k <= extent; ++k) {
            const float x = float(double(i) / denominator);
            const float z = float(double(k) / denominator);
            atanCalls = 0;
            const cinematica::Solution s = cinematica::BuscarSolucion(x, 0, z);
            const long n = atanCalls;
            ++targets;
            ++spread[n];
            if (worst.size() < 10 || n > worst.back().atans) {
                worst.push_back({x, z, n, s.candidate});
                std::stable_sort(worst.begin(), worst.end(),
                                 [](const Count& a, const Count& b) { return a.atans > b.atans; });
                if (worst.size() > 10) {
                    worst.pop_back();
                }
            }
        }
    }
    std::printf("%ld targets (x, 0, z), x and z from -35 to 35 in steps of 1/%d\n", targets,
                denominator);
    std::printf("%-24s %10s %10s %10s\n", "target", "atan", "plain", "accepted");
    for (const Count& c : worst) {
        char name[64];
        std::snprintf(name, sizeof name, "(%g, 0, %g)", double(c.x), double(c.z));
        std::printf("%-24s %10ld %10ld %10d\n", name, c.atans, arctangents(plain, c.x, 0, c.z),
                    c.candidate);
    }
    std::printf("%-24s %10ld %10ld\n", "(0, 0, -6)",
                arctangents(cinematica::BuscarSolucion, 0, 0, -6), arctangents(plain, 0, 0, -6));
    std::printf("arctangents: targets\n");
    for (const auto& [n, count] : spread) {
        std::printf("%4ld: %ld\n", n, count);
    }
    return 0;
}
