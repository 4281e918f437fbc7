#include "IncrementalRepaint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QPaintEngine>
#include <QPainter>
#include <QPalette>

namespace cinematica {

namespace {

// Rows of the bands a repaint region is gathered into (see regionToRepaint()).
constexpr int kBandHeight = 64;

// The columns a line from a to b (in pixels) can colour in the rows top to bottom, as
// a rectangle of those rows; the whole of bounds where the line does not come near them.
QRect lineColumns(QPointF a, QPointF b, int top, int bottom, const QRect& bounds) {
    const double reach = Picture::kReach;
    const double low = top - reach, high = bottom + 1 + reach;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double x0 = a.x(), x1 = b.x();
    if (dy != 0) {
        double t0 = (low - a.y()) / dy, t1 = (high - a.y()) / dy;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        t0 = std::max(t0, 0.0);
        t1 = std::min(t1, 1.0);
        if (!(t0 <= t1)) {
            return bounds;
        }
        x0 = a.x() + t0 * dx;
        x1 = a.x() + t1 * dx;
    }
    if (x0 > x1) {
        std::swap(x0, x1);
    }
    // Far off the area (a huge coordinate) the bounds clip it anyway.
    constexpr double kLimit = 1 << 24;
    const int left = static_cast<int>(std::floor(std::clamp(x0 - reach, -kLimit, kLimit))) - 1;
    const int right = static_cast<int>(std::ceil(std::clamp(x1 + reach, -kLimit, kLimit))) + 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The region with the area's top-left and bottom-right pixels added: a paint in it is
// clipped to a region whose bounding rectangle is the whole area.
QRegion withCorners(const QRegion& region, const QRect& area) {
    return region + QRect(area.topLeft(), QSize(1, 1)) + QRect(area.bottomRight(), QSize(1, 1));
}

}  // namespace

QRegion IncrementalRepaint::regionToRepaint(const Picture& picture, const QRect& area) {
    QRegion region;
    const std::optional<ViewMapping> mapping = picture.mappingFor(area.size());
    if (!picture.sameView(shown_)) {
        // Every shape moved.
        region = area;
    } else if (!mapping) {
        // Nothing is visible without a view; with a flat view only the background is.
        if (shown_.shapes() != picture.shapes()) {
            region = area;
        }
    } else {
        // Where a shape differs from the one at the same place in the order, both the
        // old and the new one are repainted; every shape over them is painted again with
        // them. Qt's raster engine keeps the spans of a clip region in one buffer of the
        // region's height times its number of rectangles, 16 bytes each; with the
        // corners (below) the height is the whole area, so a step that moves the arm (a
        // hundred rectangles at 1920 x 1080) would take 2 MB for each paint. The region
        // is therefore made of one rectangle per band of rows, and the buffer stays near
        // 300 KB; painting more pixels than changed is harmless, they get the values of
        // a full paint. The bands are gathered directly: a region made by adding the
        // shapes' rectangles one by one costs a sort of the region's rectangles for each.
        const std::vector<Shape>& before = shown_.shapes();
        const std::vector<Shape>& after = picture.shapes();
        const std::size_t common = std::min(before.size(), after.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (!(before[i] == after[i])) {
                addToBands(before[i], *mapping, area);
                addToBands(after[i], *mapping, area);
            }
        }
        for (std::size_t i = common; i < before.size(); ++i) {
            addToBands(before[i], *mapping, area);
        }
        for (std::size_t i = common; i < after.size(); ++i) {
            addToBands(after[i], *mapping, area);
        }
        region = takeBands();
    }
    shown_ = picture;
    if (!owed_.isEmpty()) {
        region += owed_;
        owed_ = QRegion();
        correcting_ = true;
    }
    // Qt's raster engine cuts a line at the bounding rectangle of the painter's clip
    // before it rasterises it, which can move the antialiasing of the line's edge pixels
    // by a level. With the two corner pixels in the region its bounding rectangle is the
    // whole area: no line is cut, every pixel painted gets the value a full paint gives
    // it, and only the region's pixels are painted.
    return region.isEmpty() ? region : withCorners(region, area);
}

void IncrementalRepaint::addToBands(const Shape& shape, const ViewMapping& mapping,
                                    const QRect& area) {
    const QRect r = Picture::pixelBounds(shape, mapping).intersected(area);
    if (r.isEmpty()) {
        return;
    }
    bands_.resize(static_cast<std::size_t>(area.height() / kBandHeight + 1));
    const QPointF a = mapping(shape.a), b = mapping(shape.b);
    for (int band = r.top() / kBandHeight; band <= r.bottom() / kBandHeight; ++band) {
        const QRect rows(area.left(), band * kBandHeight, area.width(), kBandHeight);
        QRect part = r.intersected(rows);
        if (!shape.isCircle) {
            part &= lineColumns(a, b, part.top(), part.bottom(), part);
        }
        QRect& box = bands_[static_cast<std::size_t>(band)];
        box = box.united(part);
    }
}

QRegion IncrementalRepaint::takeBands() {
    QRegion result;
    for (QRect& box : bands_) {
        result += box;
        box = QRect();
    }
    return result;
}

bool IncrementalRepaint::paint(QPainter& painter, const QRegion& region, const Picture& picture,
                               const QRect& area, const QPalette& palette) {
    bool rasterised = false;
    if (!paintThroughBackground(painter, region, picture, area, palette, rasterised)) {
        painter.fillRect(area, palette.color(QPalette::Button));
        rasterised =
            picture.paintShapes(painter, area.size(), region, 0, picture.shapes().size(), palette);
    }
    // A control over the area that repaints on its own (a readout whose text changed)
    // has the area beneath it painted in a small region; lines crossing its border are
    // then cut and may come out a level off at their edges, so the region is painted
    // again with the corners. A correction that is itself cut short (a corner covered)
    // is not corrected again.
    const bool cut = region.boundingRect() != area;
    const bool owes = rasterised && cut && !correcting_;
    correcting_ = false;
    if (owes) {
        owed_ += region;
    }
    return owes;
}

bool IncrementalRepaint::paintThroughBackground(QPainter& painter, const QRegion& region,
                                                const Picture& picture, const QRect& area,
                                                const QPalette& palette, bool& rasterised) {
    const std::vector<Shape>& shapes = picture.shapes();
    const std::size_t backgroundCount = picture.backgroundCount();
    if (backgroundCount == 0 || backgroundCount > shapes.size() ||
        !picture.mappingFor(area.size())) {
        return false;
    }
    // The pixels are written straight into the image the window is painted in (its
    // backing store), which the raster engine paints immediately; any other device (a
    // grab into a pixmap, a fractional scale) gets a full paint.
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) {
        return false;
    }
    QPaintDevice* target = engine->paintDevice();
    if (target == nullptr || target->devType() != QInternal::Image) {
        return false;
    }
    auto& device = *static_cast<QImage*>(target);
    const QImage::Format format = device.format();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        !device.isDetached()) {
        return false;
    }
    const QTransform t = painter.deviceTransform();
    const qreal ratio = t.m11();
    if (t.type() > QTransform::TxScale || ratio != t.m22() || ratio < 1 ||
        ratio != std::floor(ratio) || t.dx() != std::floor(t.dx()) ||
        t.dy() != std::floor(t.dy())) {
        return false;
    }
    const int scale = static_cast<int>(ratio);
    const QPoint origin(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    const QRect deviceArea(origin, area.size() * scale);
    if (!device.rect().contains(deviceArea)) {
        return false;
    }

    const bool kept = !cache_.isEmpty() && cache_.size() == deviceArea.size() &&
                      cacheRatio_ == ratio && cacheFormat_ == format &&
                      cacheShapes_.size() == backgroundCount &&
                      std::equal(cacheShapes_.begin(), cacheShapes_.end(), shapes.begin()) &&
                      region.subtracted(cacheArea_).isEmpty();
    if (kept) {
        for (const QRect& r : region) {
            cache_.restore(device, origin, QRect(origin + r.topLeft() * scale, r.size() * scale));
        }
        rasterised = picture.paintShapes(painter, area.size(), region, backgroundCount,
                                         shapes.size(), palette);
        return true;
    }
    // Only a paint of the whole area gives the background's pixels as a full paint does.
    if (region.boundingRect() != area || !region.contains(area.topLeft())) {
        return false;
    }
    painter.fillRect(area, palette.color(QPalette::Button));
    // The one pixel surely background: the fill is all there is at the area's corner.
    const auto backgroundPixel =
        reinterpret_cast<const std::uint32_t*>(device.constScanLine(origin.y()))[origin.x()];
    picture.paintShapes(painter, area.size(), region, 0, backgroundCount, palette);
    cache_.capture(device, deviceArea, backgroundPixel);
    cacheArea_ = region;
    cacheShapes_.assign(shapes.begin(),
                        shapes.begin() + static_cast<std::ptrdiff_t>(backgroundCount));
    cacheRatio_ = ratio;
    cacheFormat_ = format;
    rasterised =
        picture.paintShapes(painter, area.size(), region, backgroundCount, shapes.size(), palette);
    return true;
}

}  // namespace cinematica
