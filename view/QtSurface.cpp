#include "QtSurface.h"

#include <cmath>

#include <QPaintEvent>
#include <QPainter>
#include <QPen>

namespace cinematica {

namespace {

// Colours come as 0xBBGGRR.
QColor toQColor(Color color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

constexpr qreal kLineWidth = 2.0;

}  // namespace

QtSurface::QtSurface(QWidget* parent) : QWidget(parent) {
    // The paint event covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A full picture is a few hundred shapes; keep their storage from the first one.
    shapes_.reserve(256);
}

void QtSurface::clear() {
    shapes_.clear();
    update();
}

void QtSurface::setView(ViewPoint topLeft, ViewPoint bottomRight) {
    topLeft_ = topLeft;
    bottomRight_ = bottomRight;
    hasView_ = true;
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
        update();
    }
    current_ = to;
}

void QtSurface::lineTo(ViewPoint to, Color color) {
    line(current_, to, color);
}

void QtSurface::circle(ViewPoint centre, float radius) {
    if (hasView_) {
        shapes_.push_back({true, centre, {}, 0, radius});
        update();
    }
}

void QtSurface::paintPicture(QPainter& painter, QSize size) const {
    const QPalette& pal = palette();
    painter.fillRect(QRect(QPoint(0, 0), size), pal.color(QPalette::Button));
    if (!hasView_ || shapes_.empty()) {
        return;
    }
    const double spanX = static_cast<double>(bottomRight_.x) - topLeft_.x;
    const double spanY = static_cast<double>(bottomRight_.y) - topLeft_.y;
    if (spanX == 0.0 || spanY == 0.0) {
        return;
    }
    // Pixels per view unit, across and down; each axis is stretched on its own.
    const double scaleX = size.width() / spanX;
    const double scaleY = size.height() / spanY;
    const double left = topLeft_.x;
    const double top = topLeft_.y;
    auto map = [&](ViewPoint p) { return QPointF((p.x - left) * scaleX, (p.y - top) * scaleY); };

    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(Qt::black, kLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QColor foreColour = pal.color(QPalette::ButtonText);
    const QBrush discFill(Qt::black);
    // The pen changes only when the colour does. No 0xBBGGRR value is negative, so
    // these two stand for "no pen yet" and "the fore colour of the discs".
    constexpr Color kNoPen = -1;
    constexpr Color kForePen = -2;
    Color penColor = kNoPen;
    bool brushSet = false;
    for (const Shape& s : shapes_) {
        if (s.isCircle) {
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
            const double r = s.radius * std::abs(scaleX);
            painter.drawEllipse(map(s.a), r, r);
        } else {
            if (penColor != s.color) {
                pen.setColor(toQColor(s.color));
                painter.setPen(pen);
                penColor = s.color;
            }
            painter.drawLine(map(s.a), map(s.b));
        }
    }
}

QImage QtSurface::toImage(QSize size) const {
    // The picture is opaque.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintPicture(painter, size);
    return image;
}

void QtSurface::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintPicture(painter, size());
}

}  // namespace cinematica
