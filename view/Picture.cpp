#include "Picture.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPalette>
#include <QPen>

#include "QtColor.h"

namespace cinematica {

namespace {

constexpr qreal kLineWidth = 2.0;
constexpr double kReach = Picture::kReach;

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

Picture::Picture() {
    // A full picture is a few hundred shapes; keep their storage from the first one.
    shapes_.reserve(256);
    batch_.reserve(64);
}

void Picture::clear() {
    shapes_.clear();
    backgroundCount_ = 0;
}

void Picture::setView(ViewPoint topLeft, ViewPoint bottomRight) {
    topLeft_ = topLeft;
    bottomRight_ = bottomRight;
    hasView_ = true;
}

bool Picture::addLine(ViewPoint from, ViewPoint to, Color color) {
    if (hasView_) {
        shapes_.push_back({false, from, to, color, 0});
    }
    return hasView_;
}

bool Picture::addCircle(ViewPoint centre, float radius) {
    if (hasView_) {
        shapes_.push_back({true, centre, {}, 0, radius});
    }
    return hasView_;
}

bool Picture::sameView(const Picture& other) const {
    return hasView_ == other.hasView_ && topLeft_ == other.topLeft_ &&
           bottomRight_ == other.bottomRight_;
}

std::optional<ViewMapping> Picture::mappingFor(QSize size) const {
    if (!hasView_) {
        return std::nullopt;
    }
    const double spanX = static_cast<double>(bottomRight_.x) - topLeft_.x;
    const double spanY = static_cast<double>(bottomRight_.y) - topLeft_.y;
    if (spanX == 0.0 || spanY == 0.0) {
        return std::nullopt;
    }
    return ViewMapping{size.width() / spanX, size.height() / spanY, topLeft_.x, topLeft_.y};
}

QRect Picture::pixelBounds(const Shape& s, const ViewMapping& mapping) {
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

void Picture::paintWhole(QPainter& painter, QSize size, const QPalette& palette) const {
    const QRect whole(QPoint(0, 0), size);
    painter.fillRect(whole, palette.color(QPalette::Button));
    paintShapes(painter, size, QRegion(whole), 0, shapes_.size(), palette);
}

bool Picture::paintShapes(QPainter& painter, QSize size, const QRegion& region, std::size_t first,
                          std::size_t end, const QPalette& palette) const {
    const std::optional<ViewMapping> mapping = mappingFor(size);
    if (first >= end || !mapping) {
        return false;
    }
    const ViewMapping& map = *mapping;

    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(Qt::black, kLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QColor foreColour = palette.color(QPalette::ButtonText);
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
        // A shape wholly outside the region colours none of its pixels. A long slanting
        // line's bounding box is mostly empty, so a line is tested against the region's
        // rectangles themselves.
        if (!region.intersects(pixelBounds(s, map))) {
            continue;
        }
        if (!s.isCircle) {
            const QPointF a = map(s.a), b = map(s.b);
            const auto reaches = [&](const QRect& r) { return segmentReaches(a, b, r); };
            if (std::none_of(region.begin(), region.end(), reaches)) {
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

}  // namespace cinematica
