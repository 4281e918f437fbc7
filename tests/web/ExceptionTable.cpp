#include "ExceptionTable.h"

extern "C" {
#include <quadmath.h>
}

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>

namespace cinematica::test {

namespace {

__float128 exactValue(LibmFunction function, __float128 x) {
    switch (function) {
        case LibmFunction::sin:
            return sinq(x);
        case LibmFunction::cos:
            return cosq(x);
        case LibmFunction::tan:
            return tanq(x);
        case LibmFunction::atan:
            return atanq(x);
        case LibmFunction::acos:
            return acosq(x);
    }
    return 0;
}

// The quadruple-precision value rounded once to double, and whether it is too near a
// midpoint to trust: libquadmath's error is within a few units of its 113th bit, so a
// value within 2^-100 of the double's unit of a midpoint could round either way.
struct Rounded {
    double value;
    bool undecided;
};

Rounded roundOnce(__float128 q) {
    const double d = static_cast<double>(q);
    if (isnanq(q) || isinfq(q) || q == 0) {
        return {d, false};
    }
    const __float128 apart = q - static_cast<__float128>(d);
    if (apart == 0) {
        return {d, false};
    }
    // The spacing of doubles on q's side of d.
    const double neighbour = std::nextafter(d, apart > 0 ? HUGE_VAL : -HUGE_VAL);
    const __float128 unit = fabsq(static_cast<__float128>(neighbour) - static_cast<__float128>(d));
    const __float128 fromMidpoint = fabsq(fabsq(apart) - unit / 2);
    return {d, fromMidpoint < ldexpq(unit, -100)};
}

std::string hex(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

// Runs work(i) for i in [0, n) on `threads` threads, in blocks.
template <typename Work>
void parallelFor(std::size_t n, int threads, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (;;) {
                const std::size_t from = next.fetch_add(4096);
                if (from >= n) {
                    return;
                }
                for (std::size_t i = from; i < std::min(n, from + 4096); ++i) {
                    work(i);
                }
            }
        });
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
}

}  // namespace

const char* functionName(int function) {
    static const char* const names[] = {"sin", "cos", "tan", "atan", "acos", "atan2"};
    return names[function];
}

ExceptionTable findExceptions(const std::vector<RecordedArguments>& records, int threads) {
    ExceptionTable table;
    std::mutex found;
    const GlibcFunctions& c = glibc();
    for (int f = 0; f < kLibmFunctions; ++f) {
        std::vector<std::uint64_t> keys;
        for (const RecordedArguments& r : records) {
            r.one[f].appendTo(keys);
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        table.distinct[f] = keys.size();
        const auto function = static_cast<LibmFunction>(f);
        const std::size_t first = table.met.size();
        table.met.resize(first + keys.size());
        parallelFor(keys.size(), threads, [&](std::size_t i) {
            const double x = std::bit_cast<double>(keys[i]);
            const double ours = c.call(function, x);
            table.met[first + i] = {static_cast<std::uint64_t>(f), 0, keys[i],
                                    std::bit_cast<std::uint64_t>(ours)};
            const Rounded nearest = roundOnce(exactValue(function, x));
            if (function == LibmFunction::sin || function == LibmFunction::cos) {
                double s = 0, k = 0;
                c.sincos(x, &s, &k);
                if (std::bit_cast<std::uint64_t>(function == LibmFunction::sin ? s : k) !=
                    std::bit_cast<std::uint64_t>(ours)) {
                    const std::lock_guard held(found);
                    table.sincosApart.push_back(std::string(functionName(f)) + " " + hex(x));
                }
            }
            if (nearest.undecided) {
                const std::lock_guard held(found);
                table.undecided.push_back(std::string(functionName(f)) + " " + hex(x));
            }
            if (std::bit_cast<std::uint64_t>(ours) != std::bit_cast<std::uint64_t>(nearest.value)) {
                const std::lock_guard held(found);
                table.one[f].push_back({keys[i], std::bit_cast<std::uint64_t>(ours)});
            }
        });
        std::sort(
            table.one[f].begin(), table.one[f].end(),
            [](const ListedResult& a, const ListedResult& b) { return a.argument < b.argument; });
    }

    std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
    for (const RecordedArguments& r : records) {
        pairs.insert(pairs.end(), r.atan2.begin(), r.atan2.end());
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    table.distinct[kLibmFunctions] = pairs.size();
    const std::size_t first = table.met.size();
    table.met.resize(first + pairs.size());
    parallelFor(pairs.size(), threads, [&](std::size_t i) {
        const double y = std::bit_cast<double>(pairs[i].first);
        const double x = std::bit_cast<double>(pairs[i].second);
        const double ours = c.atan2(y, x);
        table.met[first + i] = {kLibmFunctions, pairs[i].first, pairs[i].second,
                                std::bit_cast<std::uint64_t>(ours)};
        const Rounded nearest = roundOnce(atan2q(y, x));
        if (nearest.undecided) {
            const std::lock_guard held(found);
            table.undecided.push_back("atan2 " + hex(y) + " " + hex(x));
        }
        if (std::bit_cast<std::uint64_t>(ours) != std::bit_cast<std::uint64_t>(nearest.value)) {
            const std::lock_guard held(found);
            table.atan2.push_back(
                {pairs[i].first, pairs[i].second, std::bit_cast<std::uint64_t>(ours)});
        }
    });
    std::sort(table.atan2.begin(), table.atan2.end(),
              [](const ListedPairResult& a, const ListedPairResult& b) {
                  return a.y < b.y || (a.y == b.y && a.x < b.x);
              });
    return table;
}

bool writeCallsMet(const ExceptionTable& table, const std::string& file) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    bool written = true;
    for (const ExceptionTable::Call& call : table.met) {
        unsigned char bytes[32];
        const std::uint64_t words[4] = {call.function, call.y, call.x, call.result};
        for (int w = 0; w < 4; ++w) {
            for (int b = 0; b < 8; ++b) {
                bytes[w * 8 + b] = static_cast<unsigned char>(words[w] >> (8 * b));
            }
        }
        written = written && std::fwrite(bytes, sizeof bytes, 1, out) == 1;
    }
    return std::fclose(out) == 0 && written;
}

std::string tableSource(const ExceptionTable& table, const std::string& made) {
    std::string text;
    char line[160];
    text += "// Generated by tests/web's trig-exceptions tool; do not edit.\n";
    text += "// For " + made + "\n";
    text +=
        "// The arguments the program's bars lead its trigonometry to where the C library's\n"
        "// result is not the nearest double, with that result (GlibcResults.h).\n"
        "// clang-format off\n"
        "#include <array>\n\n#include \"GlibcResults.h\"\n\nnamespace cinematica {\n\nnamespace "
        "{\n\n";
    for (int f = 0; f < kLibmFunctions; ++f) {
        std::snprintf(line, sizeof line, "// %s: %zu of %zu arguments.\n", functionName(f),
                      table.one[f].size(), table.distinct[f]);
        text += line;
        std::snprintf(line, sizeof line, "constexpr std::array<ListedResult, %zu> k_%s{{\n",
                      table.one[f].size(), functionName(f));
        text += line;
        for (const ListedResult& e : table.one[f]) {
            std::snprintf(line, sizeof line, "    {0x%016llxULL, 0x%016llxULL},\n",
                          static_cast<unsigned long long>(e.argument),
                          static_cast<unsigned long long>(e.result));
            text += line;
        }
        text += "}};\n\n";
    }
    std::snprintf(line, sizeof line, "// atan2: %zu of %zu argument pairs.\n", table.atan2.size(),
                  table.distinct[kLibmFunctions]);
    text += line;
    std::snprintf(line, sizeof line, "constexpr std::array<ListedPairResult, %zu> k_atan2{{\n",
                  table.atan2.size());
    text += line;
    for (const ListedPairResult& e : table.atan2) {
        std::snprintf(line, sizeof line, "    {0x%016llxULL, 0x%016llxULL, 0x%016llxULL},\n",
                      static_cast<unsigned long long>(e.y), static_cast<unsigned long long>(e.x),
                      static_cast<unsigned long long>(e.result));
        text += line;
    }
    text += "}};\n\n}  // namespace\n\n";
    text +=
        "std::span<const ListedResult> listedResults(TrigFunction function) {\n"
        "    switch (function) {\n";
    for (int f = 0; f < kLibmFunctions; ++f) {
        std::snprintf(line, sizeof line,
                      "        case TrigFunction::%s:\n            return k_%s;\n", functionName(f),
                      functionName(f));
        text += line;
    }
    text +=
        "    }\n    return {};\n}\n\n"
        "std::span<const ListedPairResult> listedAtan2Results() {\n    return k_atan2;\n}\n\n"
        "}  // namespace cinematica\n";
    return text;
}

}  // namespace cinematica::test
