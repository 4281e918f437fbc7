/*
 * Keeps a compact copy of a rectangle of a 32-bit image and paints parts of it back. A capture
 * stores, row by row, only the runs that differ from one background colour, each pixel as a byte
 * index into a table of at most 256 colours. A restore fills the wanted part of a row with the
 * background, then copies the overlapping stretches of its runs. Two per-row tables, of first run
 * and first pixel, let it start at any row without reading those above.
 */
#include "BackgroundCache.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace cinematica {

namespace {

// Background pixels between two runs of a row that are joined into one: a run costs
// more to copy than a few pixels more.
constexpr int kJoinGap = 4;

}  // namespace

void BackgroundCache::clear() {
    size_ = QSize();
    rowStart_ = {};
    rowPixel_ = {};
    runs_ = {};
    pixels_ = {};
    colours_ = {};
}

template <typename F>
void BackgroundCache::forEachRun(const std::uint32_t* line, int width, std::uint32_t background,
                                 F f) {
    int x = 0;
    while (x < width) {
        while (x < width && line[x] == background) {
            ++x;
        }
        if (x == width) {
            break;
        }
        // A run ends at the first gap of more than kJoinGap background pixels.
        int last = x;
        // Only differing pixels move last, so a run starts and ends on one and trailing background
        // is left out. Differing pixels at 10 and 12 give f(10, 3), with the background pixel at
        // 11 inside the run.
        for (int end = x + 1; end < width && end - last <= kJoinGap; ++end) {
            if (line[end] != background) {
                last = end;
            }
        }
        f(x, last + 1 - x);
        x = last + 1;
    }
}

bool BackgroundCache::capture(const QImage& device, const QRect& area, std::uint32_t background) {
    clear();
    // Run starts and lengths are kept in 16 bits, hence the limit on the width. After the clear
    // above, a refused capture leaves the cache empty.
    if (area.isEmpty() || area.intersected(device.rect()) != area || area.width() > 65535) {
        return false;
    }
    const auto row = [&](int y) {
        return reinterpret_cast<const std::uint32_t*>(device.constScanLine(area.top() + y)) +
               area.left();
    };
    // Counted first, so that the storage is taken once, at its size: the pictures are
    // large and a growing vector would hold two copies for a moment.
    std::size_t runCount = 0, pixelCount = 0;
    for (int y = 0; y < area.height(); ++y) {
        forEachRun(row(y), area.width(), background, [&](int, int length) {
            ++runCount;
            pixelCount += static_cast<std::size_t>(length);
        });
    }
    rowStart_.reserve(static_cast<std::size_t>(area.height()) + 1);
    rowPixel_.reserve(static_cast<std::size_t>(area.height()));
    runs_.reserve(runCount);
    pixels_.reserve(pixelCount);
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    bool fits = true;
    for (int y = 0; y < area.height() && fits; ++y) {
        rowStart_.push_back(static_cast<int>(runs_.size()));
        rowPixel_.push_back(static_cast<int>(pixels_.size()));
        const std::uint32_t* line = row(y);
        forEachRun(line, area.width(), background, [&](int x, int length) {
            runs_.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(length)});
            // Background pixels inside a joined run take a colour entry too. A 257th colour makes
            // the capture fail, since a byte cannot number it.
            for (int k = x; k < x + length && fits; ++k) {
                const auto found = index.find(line[k]);
                if (found != index.end()) {
                    pixels_.push_back(found->second);
                } else if (colours_.size() < 256) {
                    const auto i = static_cast<std::uint8_t>(colours_.size());
                    colours_.push_back(line[k]);
                    index.emplace(line[k], i);
                    pixels_.push_back(i);
                } else {
                    fits = false;
                }
            }
        });
    }
    if (!fits) {
        clear();
        return false;
    }
    // One entry past the last row, so that rowStart_[row + 1] also ends the last row's runs.
    rowStart_.push_back(static_cast<int>(runs_.size()));
    size_ = area.size();
    background_ = background;
    return true;
}

void BackgroundCache::restore(QImage& device, QPoint origin, const QRect& rect) const {
    const QRect target = rect.intersected(QRect(origin, size_)).intersected(device.rect());
    if (target.isEmpty() || isEmpty()) {
        return;
    }
    const int left = target.left() - origin.x();
    const int right = left + target.width();  // one past the last column
    for (int y = target.top(); y <= target.bottom(); ++y) {
        // Offset so that line is indexed by columns of the captured area. With origin x at 100 and
        // a target from 120 to 139, left is 20 and right 40; a run at 15 of length 10 then copies
        // columns 20 to 24.
        auto* line = reinterpret_cast<std::uint32_t*>(device.scanLine(y)) + origin.x();
        std::fill(line + left, line + right, background_);
        const auto row = static_cast<std::size_t>(y - origin.y());
        const std::uint8_t* pixels = pixels_.data() + rowPixel_[row];
        for (int i = rowStart_[row]; i < rowStart_[row + 1]; ++i) {
            const Run& run = runs_[static_cast<std::size_t>(i)];
            const int from = std::max(int(run.x), left);
            const int to = std::min(run.x + run.length, right);
            for (int x = from; x < to; ++x) {
                line[x] = colours_[pixels[x - run.x]];
            }
            // Needed for runs outside the target too, since the next run's pixels follow this
            // one's full length.
            pixels += run.length;
        }
    }
}

// Counts capacity, not size, so it gives the storage the vectors hold.
std::size_t BackgroundCache::bytes() const {
    return (rowStart_.capacity() + rowPixel_.capacity()) * sizeof(int) +
           runs_.capacity() * sizeof(Run) + pixels_.capacity() +
           colours_.capacity() * sizeof(std::uint32_t);
}

}  // namespace cinematica
