#include "QtSurface.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

namespace cinematica {

QtSurface::QtSurface(QWidget* parent) : QWidget(parent) {
    // The paint event covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QtSurface::clear() {
    picture_.clear();
    changed();
}

void QtSurface::setView(ViewPoint topLeft, ViewPoint bottomRight) {
    picture_.setView(topLeft, bottomRight);
    changed();
}

void QtSurface::setCurrentPoint(ViewPoint p) {
    current_ = p;
}

void QtSurface::line(ViewPoint from, ViewPoint to, Color color) {
    if (picture_.addLine(from, to, color)) {
        changed();
    }
    current_ = to;
}

void QtSurface::lineTo(ViewPoint to, Color color) {
    line(current_, to, color);
}

void QtSurface::circle(ViewPoint centre, float radius) {
    if (picture_.addCircle(centre, radius)) {
        changed();
    }
}

void QtSurface::changed() {
    if (!repaintPending_) {
        repaintPending_ = true;
        // Posted like Qt's own (which it joins when one is already waiting), so the
        // drawing code has finished when it arrives.
        QCoreApplication::postEvent(window(), new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    }
}

void QtSurface::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window's update requests are where the drawing's changes join the window's
    // paint; a request asked for before there was a window to watch is asked again.
    window()->installEventFilter(this);
    if (repaintPending_) {
        repaintPending_ = false;
        changed();
    }
}

bool QtSurface::eventFilter(QObject* watched, QEvent* event) {
    // The window is about to paint what is dirty (at once, inside a scroll bar's click,
    // or for a request posted by changed()): the drawing's changes join that paint.
    if (event->type() == QEvent::UpdateRequest && watched == window() && repaintPending_) {
        repaintPending_ = false;
        const QRegion region = repaint_.regionToRepaint(picture_, rect());
        if (!region.isEmpty()) {
            update(region);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QtSurface::paintEvent(QPaintEvent* event) {
    // Qt clips the painter to the event's region: only its pixels are painted.
    QPainter painter(this);
    if (repaint_.paint(painter, event->region(), picture_, rect(), palette())) {
        changed();
    }
}

void QtSurface::paintPicture(QPainter& painter, QSize size) const {
    picture_.paintWhole(painter, size, palette());
}

QImage QtSurface::toImage(QSize size) const {
    // The picture is opaque.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintPicture(painter, size);
    return image;
}

}  // namespace cinematica
