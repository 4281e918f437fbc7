#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

namespace cinematica {

// The pixels of a drawing area's unchanging part (the background and the floor grid), as
// a full paint left them on the device, kept row by row as runs of the pixels that are
// not the background colour, each pixel as an index into a table of the colours met.
// At 1920 x 1080 the grid colours about 45,000 pixels in a few dozen colours: some 60 KB,
// where a whole image of the area would take 8 MB. A picture of more than 256 colours is
// not kept.
//
// Only pixels a full paint produced are kept: a paint clipped to a smaller area cuts
// antialiased lines differently and can give an edge pixel another level. Putting the
// rows back is a fill and a few copies per row, with no rasterising.
class BackgroundCache {
  public:
    // Forgets what is kept.
    void clear();
    bool isEmpty() const { return rowStart_.empty(); }

    // Keeps the pixels of the device image inside the area (device pixels), whose
    // background pixel is the one given; whether they could be kept. The device must be
    // 32 bits a pixel.
    bool capture(const QImage& device, const QRect& area, std::uint32_t background);

    // Writes the kept pixels of the rectangle (device pixels, on a drawing area that
    // now starts at the origin given) back into the device.
    void restore(QImage& device, QPoint origin, const QRect& rect) const;

    QSize size() const { return size_; }
    // Bytes held, for the benchmarks' notes.
    std::size_t bytes() const;

  private:
    struct Run {
        std::uint16_t x;       // first column, from the area's left edge
        std::uint16_t length;  // pixels
    };
    // The runs of one row of the area, each pushed to the callback (x, length).
    template <typename F>
    static void forEachRun(const std::uint32_t* line, int width, std::uint32_t background, F f);
    QSize size_;
    std::uint32_t background_ = 0;
    // Runs of row y are runs_[rowStart_[y]] up to runs_[rowStart_[y + 1]], their pixels
    // one after the other from pixels_[rowPixel_[y]] on.
    std::vector<int> rowStart_;
    std::vector<int> rowPixel_;
    std::vector<Run> runs_;
    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint32_t> colours_;
};

}  // namespace cinematica
