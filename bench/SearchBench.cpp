// Benchmarks of the inverse search (ours and the plain step-by-step copy the tests
// compare against) and of forward kinematics.
//
// Inputs go through volatile variables so that the compiler cannot fold them, and only
// results go to benchmark::DoNotOptimize: this Google Benchmark with g++ 12 can corrupt
// a non-const variable handed to DoNotOptimize.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "BenchTargets.h"
#include "ForwardKinematics.h"
#include "InverseSearch.h"
#include "ReferenceSearch.h"

namespace cinematica::bench {

namespace {

using SearchFunction = Solution (*)(float, float, float);

Solution stepByStep(float x, float y, float z) {
    return reference::stepByStepSearch(x, y, z);
}

void searchOne(benchmark::State& state, SearchFunction search, Target t) {
    volatile float vx = t.x, vy = t.y, vz = t.z;
    for (auto _ : state) {
        const Solution s = search(vx, vy, vz);
        benchmark::DoNotOptimize(s);
    }
}

// All 115,351 whole-number targets the inverse screen's scroll bars can reach.
void searchSweep(benchmark::State& state, SearchFunction search) {
    volatile int first = 0;
    long found = 0;
    for (auto _ : state) {
        const int start = first;
        for (int x = start; x <= 30; ++x) {
            for (int y = -30; y <= 30; ++y) {
                for (int z = -30; z <= 30; ++z) {
                    const Solution s = search(float(x), float(y), float(z));
                    found += s.found ? 1 : 0;
                }
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 31 * 61 * 61);
}

// The whole-number bar targets (x 0..30, y and z -30..30) that have a solution, or that
// have none, in a shuffled order with a fixed seed, so that no branch history carries
// over from one target to the next as it does when one target is repeated.
const std::vector<Target>& barTargets(bool reachable) {
    static const auto make = [](bool wanted) {
        std::vector<Target> targets;
        for (int x = 0; x <= 30; ++x) {
            for (int y = -30; y <= 30; ++y) {
                for (int z = -30; z <= 30; ++z) {
                    if (BuscarSolucion(float(x), float(y), float(z)).found == wanted) {
                        targets.push_back({float(x), float(y), float(z)});
                    }
                }
            }
        }
        std::shuffle(targets.begin(), targets.end(), std::mt19937(20261223));
        return targets;
    };
    static const std::vector<Target> withSolution = make(true);
    static const std::vector<Target> without = make(false);
    return reachable ? withSolution : without;
}

// One target of the stream per iteration.
void searchStream(benchmark::State& state, SearchFunction search, bool reachable) {
    const std::vector<Target>& targets = barTargets(reachable);
    std::size_t n = 0;
    for (auto _ : state) {
        const Target& t = targets[n];
        n = n + 1 == targets.size() ? 0 : n + 1;
        const Solution s = search(t.x, t.y, t.z);
        benchmark::DoNotOptimize(s);
    }
}

void forwardFloat(benchmark::State& state) {
    // Home pose as the screens hold it: 0, 90, -90 and 0 degrees in radians.
    volatile float t0 = 0, t1 = 1.5708f, t2 = -1.5708f, t3 = 0;
    for (auto _ : state) {
        const JointPositions j = CalcularArticulaciones(float(t0), float(t1), float(t2), float(t3));
        benchmark::DoNotOptimize(j);
    }
}

void forwardDouble(benchmark::State& state) {
    // The pose the search finds for (18, 0, 12).
    const Solution s = BuscarSolucion(18, 0, 12);
    volatile double t0 = s.teta0, t1 = s.teta1, t2 = s.teta2, t3 = s.teta3;
    for (auto _ : state) {
        const JointPositions j =
            CalcularArticulaciones(double(t0), double(t1), double(t2), double(t3));
        benchmark::DoNotOptimize(j);
    }
}

// Names are "<implementation>/<case>"; scripts/run-bench.sh pairs rows by the case.
const bool registered = [] {
    const struct {
        const char* prefix;
        SearchFunction search;
    } searches[] = {{"search", &BuscarSolucion}, {"literal", &stepByStep}};
    for (const auto& impl : searches) {
        const std::string p = impl.prefix;
        benchmark::RegisterBenchmark((p + "/worst case " + kWorstCase.name()).c_str(), searchOne,
                                     impl.search, kWorstCase);
        benchmark::RegisterBenchmark(
            (p + "/plain search's worst " + kPlainWorstCase.name()).c_str(), searchOne, impl.search,
            kPlainWorstCase);
        benchmark::RegisterBenchmark((p + "/slow off the axis " + kSlowest.name()).c_str(),
                                     searchOne, impl.search, kSlowest);
        for (const Target& t : kReachable) {
            benchmark::RegisterBenchmark((p + "/reach " + t.name()).c_str(), searchOne, impl.search,
                                         t);
        }
        for (const Target& t : kOutOfReach) {
            benchmark::RegisterBenchmark((p + "/out of reach " + t.name()).c_str(), searchOne,
                                         impl.search, t);
        }
        benchmark::RegisterBenchmark((p + "/stream of bar targets with a solution").c_str(),
                                     searchStream, impl.search, true);
        benchmark::RegisterBenchmark((p + "/stream of bar targets without one").c_str(),
                                     searchStream, impl.search, false);
        benchmark::RegisterBenchmark((p + "/sweep of the 115351 bar targets").c_str(), searchSweep,
                                     impl.search)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("forward/CalcularArticulaciones float", forwardFloat);
    benchmark::RegisterBenchmark("forward/CalcularArticulaciones double", forwardDouble);
    return true;
}();

}  // namespace

}  // namespace cinematica::bench
