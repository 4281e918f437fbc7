#include "BackgroundCache.h"

#include <algorithm>
#include <cstring>

namespace cinematica {

namespace {

// Background pixels between two runs of a row that are joined into one: a run costs
// more to copy than a few pixels more.
constexpr int kJoinGap = 8;

}  // namespace

void BackgroundCache::clear() {
    size_ = QSize();
    rowStart_.clear();
    runs_.clear();
    pixels_.clear();
    rowStart_.shrink_to_fit();
    runs_.shrink_to_fit();
    pixels_.shrink_to_fit();
}

void BackgroundCache::capture(const QImage& device, const QRect& area, std::uint32_t background) {
    clear();
    const QRect inside = area.intersected(device.rect());
    if (inside != area || area.isEmpty()) {
        return;
    }
    size_ = area.size();
    background_ = background;
    rowStart_.reserve(static_cast<std::size_t>(area.height()) + 1);
    for (int y = 0; y < area.height(); ++y) {
        rowStart_.push_back(static_cast<int>(runs_.size()));
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(device.constScanLine(area.top() + y)) +
            area.left();
        int x = 0;
        const int width = area.width();
        while (x < width) {
            while (x < width && line[x] == background) {
                ++x;
            }
            if (x == width) {
                break;
            }
            // A run ends at the first gap of more than kJoinGap background pixels.
            int end = x + 1;
            int last = x;
            while (end < width && end - last <= kJoinGap) {
                if (line[end] != background) {
                    last = end;
                }
                ++end;
            }
            const int length = last + 1 - x;
            runs_.push_back({x, length, static_cast<int>(pixels_.size())});
            pixels_.insert(pixels_.end(), line + x, line + x + length);
            x = last + 1;
        }
    }
    rowStart_.push_back(static_cast<int>(runs_.size()));
    runs_.shrink_to_fit();
    pixels_.shrink_to_fit();
}

void BackgroundCache::restore(QImage& device, QPoint origin, const QRect& rect) const {
    const QRect target = rect.intersected(QRect(origin, size_)).intersected(device.rect());
    if (target.isEmpty() || isEmpty()) {
        return;
    }
    const int left = target.left() - origin.x();
    const int right = left + target.width();  // one past the last column
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(device.scanLine(y)) + origin.x();
        std::fill(line + left, line + right, background_);
        const int row = y - origin.y();
        for (int i = rowStart_[static_cast<std::size_t>(row)];
             i < rowStart_[static_cast<std::size_t>(row) + 1]; ++i) {
            const Run& run = runs_[static_cast<std::size_t>(i)];
            const int from = std::max(run.x, left);
            const int to = std::min(run.x + run.length, right);
            if (from < to) {
                std::memcpy(line + from, pixels_.data() + run.offset + (from - run.x),
                            static_cast<std::size_t>(to - from) * sizeof(std::uint32_t));
            }
        }
    }
}

std::size_t BackgroundCache::bytes() const {
    return rowStart_.capacity() * sizeof(int) + runs_.capacity() * sizeof(Run) +
           pixels_.capacity() * sizeof(std::uint32_t);
}

}  // namespace cinematica
