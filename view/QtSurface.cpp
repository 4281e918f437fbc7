#include "QtSurface.h"

#include <algorithm>
#include <cmath>

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QShowEvent>

#include "QtColor.h"

namespace cinematica {

namespace {

constexpr qreal kLineWidth = 2.0;

// How far past its geometry a shape may colour pixels: half the pen, a square cap's
// corner (half the pen times the square root of two), a pixel of antialiasing, and one
// more for rounding.
constexpr double kReach = 3.0;

// Rows of the bands a repaint region is coarsened to (see settle()).
constexpr int kBandHeight = 64;

// Whether the segment from a to b comes within kReach of the rectangle (Liang-Barsky
// clipping against the rectangle grown by kReach, in pixels).
bool segmentReaches(QPointF a, QPointF b, const QRect& r) {
    const double left = r.left() - kReach, right = r.right() + 1 + kReach;
    const double top = r.top() - kReach, bottom = r.bottom() + 1 + kReach;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const auto clip = [&t0, &t1](double p, double q) {
        if (p == 0) {
            return q >= 0;
        }
        const double t = q / p;
        if (p < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    return clip(-dx, a.x() - left) && clip(dx, right - a.x()) && clip(-dy, a.y() - top) &&
           clip(dy, bottom - a.y());
}

}  // namespace

QtSurface::QtSurface(QWidget* parent) : QWidget(parent) {
    // The paint event covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A full picture is a few hundred shapes; keep their storage from the first one.
    shapes_.reserve(256);
    shown_.reserve(256);
    batch_.reserve(64);
}

void QtSurface::clear() {
    shapes_.clear();
    backgroundCount_ = 0;
    changed();
}

void QtSurface::markBackground() {
    backgroundCount_ = shapes_.size();
}

void QtSurface::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window's update requests are where a step's drawing joins the window's paint.
    if (window() != this) {
        window()->installEventFilter(this);
    }
}

bool QtSurface::eventFilter(QObject* watched, QEvent* event) {
    // The window is about to paint what is dirty (also at once, inside a scroll bar's
    // click): the drawing's changes join that paint.
    if (event->type() == QEvent::UpdateRequest && watched == window() && settlePending_) {
        settle();
    }
    return QWidget::eventFilter(watched, event);
}

void QtSurface::setView(ViewPoint topLeft, ViewPoint bottomRight) {
    topLeft_ = topLeft;
    bottomRight_ = bottomRight;
    hasView_ = true;
    // Every shape moves: the whole area is painted again.
    shown_ = shapes_;
    update();
}

void QtSurface::setCurrentPoint(ViewPoint p) {
    current_ = p;
}

void QtSurface::line(ViewPoint from, ViewPoint to, Color color) {
    // Drawing before the view is set happens in no visible coordinate system (the
    // forward screen draws while it loads); none of it may show, so it is not kept.
    if (hasView_) {
        shapes_.push_back({false, from, to, color, 0});
        changed();
    }
    current_ = to;
}

void QtSurface::lineTo(ViewPoint to, Color color) {
    line(current_, to, color);
}

void QtSurface::circle(ViewPoint centre, float radius) {
    if (hasView_) {
        shapes_.push_back({true, centre, {}, 0, radius});
        changed();
    }
}

void QtSurface::changed() {
    if (!settlePending_) {
        settlePending_ = true;
        // A queued call is a posted event of normal priority; Qt's repaint request is
        // posted with low priority, so this runs first, with the drawing complete.
        QMetaObject::invokeMethod(this, &QtSurface::settle, Qt::QueuedConnection);
    }
}

void QtSurface::settle() {
    settlePending_ = false;
    Mapping mapping;
    if (!mappingFor(size(), mapping)) {
        // Nothing is visible without a view; with a flat view only the background is.
        if (shown_ != shapes_) {
            update();
        }
        shown_ = shapes_;
        return;
    }
    // Where a shape differs from the one at the same place in the order, both the old
    // and the new one are repainted; every shape over them is painted again with them.
    // Qt's raster engine keeps the spans of a clip region in one buffer of the region's
    // height times its number of rectangles, 16 bytes each; with the corners (below)
    // the height is the whole area, so a step that moves the arm (a hundred rectangles
    // at 1920 x 1080) would take 2 MB for each paint. The region is therefore made of
    // one rectangle per band of rows, and the buffer stays near 300 KB; painting more
    // pixels than changed is harmless, they get the values of a full paint. The bands
    // are gathered directly: a region made by adding the shapes' rectangles one by one
    // costs a sort of the region's rectangles for each.
    const std::size_t common = std::min(shown_.size(), shapes_.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (!(shown_[i] == shapes_[i])) {
            addToBands(pixelBounds(shown_[i], mapping));
            addToBands(pixelBounds(shapes_[i], mapping));
        }
    }
    for (std::size_t i = common; i < shown_.size(); ++i) {
        addToBands(pixelBounds(shown_[i], mapping));
    }
    for (std::size_t i = common; i < shapes_.size(); ++i) {
        addToBands(pixelBounds(shapes_[i], mapping));
    }
    shown_ = shapes_;
    const QRegion dirty = takeBands();
    if (!dirty.isEmpty()) {
        // Qt's raster engine cuts a line at the bounding rectangle of the painter's clip
        // before it rasterises it, which can move the antialiasing of the line's edge
        // pixels by a level. With the two corner pixels in the region its bounding
        // rectangle is the whole area: no line is cut, every pixel painted gets the
        // value a full paint gives it, and only the region's pixels are painted.
        update(withCorners(dirty));
    }
}

void QtSurface::addToBands(const QRect& rect) {
    const QRect whole = this->rect();
    const QRect r = rect.intersected(whole);
    if (r.isEmpty()) {
        return;
    }
    bands_.resize(static_cast<std::size_t>(whole.height() / kBandHeight + 1));
    for (int band = r.top() / kBandHeight; band <= r.bottom() / kBandHeight; ++band) {
        const QRect rows(whole.left(), band * kBandHeight, whole.width(), kBandHeight);
        QRect& box = bands_[static_cast<std::size_t>(band)];
        box = box.united(r.intersected(rows));
    }
}

QRegion QtSurface::takeBands() {
    QRegion result;
    for (QRect& box : bands_) {
        result += box;
        box = QRect();
    }
    return result;
}

QRegion QtSurface::withCorners(const QRegion& region) const {
    const QRect whole = rect();
    return region + QRect(whole.topLeft(), QSize(1, 1)) + QRect(whole.bottomRight(), QSize(1, 1));
}

bool QtSurface::mappingFor(QSize size, Mapping& mapping) const {
    if (!hasView_) {
        return false;
    }
    const double spanX = static_cast<double>(bottomRight_.x) - topLeft_.x;
    const double spanY = static_cast<double>(bottomRight_.y) - topLeft_.y;
    if (spanX == 0.0 || spanY == 0.0) {
        return false;
    }
    // Pixels per view unit, across and down; each axis is stretched on its own.
    mapping.scaleX = size.width() / spanX;
    mapping.scaleY = size.height() / spanY;
    mapping.left = topLeft_.x;
    mapping.top = topLeft_.y;
    return true;
}

QRect QtSurface::pixelBounds(const Shape& s, const Mapping& mapping) {
    QRectF bounds;
    if (s.isCircle) {
        const double r = s.radius * std::abs(mapping.scaleX);
        const QPointF c = mapping(s.a);
        bounds = QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
    } else {
        bounds = QRectF(mapping(s.a), mapping(s.b)).normalized();
    }
    const QRectF reach = bounds.adjusted(-kReach, -kReach, kReach, kReach);
    // A shape far off the area (a huge coordinate) is clipped there anyway.
    constexpr double kLimit = 1 << 24;
    return reach.intersected(QRectF(-kLimit, -kLimit, 2 * kLimit, 2 * kLimit)).toAlignedRect();
}

void QtSurface::paintPicture(QPainter& painter, QSize size) const {
    paintShapes(painter, size, QRegion(QRect(QPoint(0, 0), size)), 0, shapes_.size(), true);
}

bool QtSurface::paintShapes(QPainter& painter, QSize size, const QRegion& area, std::size_t first,
                            std::size_t end, bool fill) const {
    const QPalette& pal = palette();
    if (fill) {
        painter.fillRect(QRect(QPoint(0, 0), size), pal.color(QPalette::Button));
    }
    Mapping map;
    if (first >= end || !mappingFor(size, map)) {
        return false;
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(Qt::black, kLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QColor foreColour = pal.color(QPalette::ButtonText);
    const QBrush discFill(Qt::black);
    // The pen changes only when the colour does, and a run of lines in one colour goes
    // to the painter in one call: drawLines strokes them one by one, in order, exactly
    // as single lines. No 0xBBGGRR value is negative, so these two stand for "no pen
    // yet" and "the fore colour of the discs".
    constexpr Color kNoPen = -1;
    constexpr Color kForePen = -2;
    Color penColor = kNoPen;
    bool brushSet = false;
    batch_.clear();
    const auto flush = [&] {
        if (!batch_.empty()) {
            painter.drawLines(batch_.data(), static_cast<int>(batch_.size()));
            batch_.clear();
        }
    };
    bool drawn = false;
    for (std::size_t i = first; i < end; ++i) {
        const Shape& s = shapes_[i];
        // A shape wholly outside the area colours none of its pixels. A long slanting
        // line's bounding box is mostly empty, so a line is tested against the area's
        // rectangles themselves.
        if (!area.intersects(pixelBounds(s, map))) {
            continue;
        }
        if (!s.isCircle) {
            const QPointF a = map(s.a), b = map(s.b);
            bool reaches = false;
            for (const QRect& r : area) {
                if (segmentReaches(a, b, r)) {
                    reaches = true;
                    break;
                }
            }
            if (!reaches) {
                continue;
            }
        }
        drawn = true;
        if (s.isCircle) {
            flush();
            if (penColor != kForePen) {
                pen.setColor(foreColour);
                painter.setPen(pen);
                penColor = kForePen;
            }
            if (!brushSet) {
                painter.setBrush(discFill);
                brushSet = true;
            }
            // Measured across, so the disc stays round however the view is stretched.
            const double r = s.radius * std::abs(map.scaleX);
            painter.drawEllipse(map(s.a), r, r);
        } else {
            if (penColor != s.color) {
                flush();
                pen.setColor(colorFromBgr(s.color));
                painter.setPen(pen);
                penColor = s.color;
            }
            batch_.emplace_back(map(s.a), map(s.b));
        }
    }
    flush();
    return drawn;
}

bool QtSurface::paintCached(QPainter& painter, const QRegion& region, bool& rasterised) {
    Mapping map;
    if (backgroundCount_ == 0 || backgroundCount_ > shapes_.size() || !mappingFor(size(), map)) {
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
    const QRect area(origin, size() * scale);
    if (!device.rect().contains(area)) {
        return false;
    }

    const bool kept = !cache_.isEmpty() && cache_.size() == area.size() && cacheRatio_ == ratio &&
                      cacheFormat_ == format && cacheShapes_.size() == backgroundCount_ &&
                      std::equal(cacheShapes_.begin(), cacheShapes_.end(), shapes_.begin()) &&
                      region.subtracted(cacheArea_).isEmpty();
    if (kept) {
        for (const QRect& r : region) {
            cache_.restore(device, origin, QRect(origin + r.topLeft() * scale, r.size() * scale));
        }
        rasterised = paintShapes(painter, size(), region, backgroundCount_, shapes_.size(), false);
        return true;
    }
    // Only a paint of the whole area gives the background's pixels as a full paint does.
    if (region.boundingRect() != rect() || !region.contains(QPoint(0, 0))) {
        return false;
    }
    const QColor background = palette().color(QPalette::Button);
    painter.fillRect(rect(), background);
    // The one pixel surely background: the fill is all there is at the area's corner.
    const auto backgroundPixel =
        reinterpret_cast<const std::uint32_t*>(device.constScanLine(origin.y()))[origin.x()];
    paintShapes(painter, size(), region, 0, backgroundCount_, false);
    cache_.capture(device, area, backgroundPixel);
    cacheArea_ = region;
    cacheShapes_.assign(shapes_.begin(),
                        shapes_.begin() + static_cast<std::ptrdiff_t>(backgroundCount_));
    cacheRatio_ = ratio;
    cacheFormat_ = format;
    rasterised = paintShapes(painter, size(), region, backgroundCount_, shapes_.size(), false);
    return true;
}

QImage QtSurface::toImage(QSize size) const {
    // The picture is opaque.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintPicture(painter, size);
    return image;
}

void QtSurface::paintEvent(QPaintEvent* event) {
    // A paint that comes before the drawing settled (a repaint called at once) asks
    // for the rest of the changes to be painted after it.
    if (settlePending_) {
        settle();
    }
    // Qt clips the painter to the event's region: only its pixels are painted.
    QPainter painter(this);
    bool drawn = false;
    if (!paintCached(painter, event->region(), drawn)) {
        drawn = paintShapes(painter, size(), event->region(), 0, shapes_.size(), true);
    }
    // A control over the drawing that repaints on its own (a readout whose text
    // changed) has the area beneath it painted in a small region; lines crossing its
    // border are then cut and may come out a level off at their edges. The same region
    // is painted again right after with the corners, which gives the full paint's pixels.
    // A correction that is itself cut short (a corner covered) is not corrected again.
    const bool cut = event->region().boundingRect() != rect();
    if (drawn && cut && !correcting_) {
        correcting_ = true;
        update(withCorners(event->region()));
    } else {
        correcting_ = false;
    }
}

}  // namespace cinematica
