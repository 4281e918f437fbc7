#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace cinematica::bench {

// Times every iteration on its own (the benchmark runs with UseManualTime) and reports
// the median and the 99th percentile of the iterations as the counters "median_ns" and
// "p99_ns"; scripts/run-bench.sh shows them in place of the mean.
class StepStats {
  public:
    explicit StepStats(benchmark::State& state) : state_(state) {
        samples_.reserve(static_cast<std::size_t>(state.max_iterations));
    }
    ~StepStats() {
        if (samples_.empty()) {
            return;
        }
        std::sort(samples_.begin(), samples_.end());
        state_.counters["median_ns"] = at(0.5);
        state_.counters["p99_ns"] = at(0.99);
    }
    StepStats(const StepStats&) = delete;
    StepStats& operator=(const StepStats&) = delete;

    void start() { start_ = Clock::now(); }
    void stop() {
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        state_.SetIterationTime(seconds);
        samples_.push_back(seconds * 1e9);
    }

  private:
    using Clock = std::chrono::steady_clock;

    // Nearest rank: the smallest sample with at least the fraction of samples at or below it.
    double at(double fraction) const {
        const auto n = samples_.size();
        auto rank = static_cast<std::size_t>(fraction * static_cast<double>(n) + 0.999999);
        rank = std::clamp<std::size_t>(rank, 1, n);
        return samples_[rank - 1];
    }

    benchmark::State& state_;
    std::vector<double> samples_;
    Clock::time_point start_;
};

}  // namespace cinematica::bench
