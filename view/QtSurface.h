#pragma once

#include <QImage>
#include <QLineF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <vector>

#include "Surface.h"

class QPainter;

namespace cinematica {

// The drawing surface of a kinematics screen: a widget beneath the screen's controls
// that keeps what was drawn since the last clear, in view coordinates, and paints it in
// its paint event, stretched over the widget as the view is (70 units across the width,
// 70 down the height). What is drawn before the view is set leaves nothing visible.
//
// A scroll-bar step clears and draws the whole picture again, yet most of it (the grid,
// the joints that did not move) comes out the same. So drawing only records shapes; once
// the drawing code is done (a queued call, which runs before Qt's low-priority repaint
// request), the new picture is compared shape by shape with the one last put on screen
// and only the places where the two differ are repainted. A repaint always paints every
// shape, in order, clipped to the region, so the pixels are those of a full paint.
class QtSurface : public QWidget, public Surface {
    Q_OBJECT
  public:
    explicit QtSurface(QWidget* parent = nullptr);

    void clear() override;
    void setView(ViewPoint topLeft, ViewPoint bottomRight) override;
    void setCurrentPoint(ViewPoint p) override;
    void line(ViewPoint from, ViewPoint to, Color color) override;
    void lineTo(ViewPoint to, Color color) override;
    void circle(ViewPoint centre, float radius) override;

    // Paints the kept picture as it would appear on a drawing area of the given size,
    // with the same code the paint event uses.
    void paintPicture(QPainter& painter, QSize size) const;
    // The kept picture painted into a new image of the given size.
    QImage toImage(QSize size) const;

    bool hasView() const { return hasView_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A line (from a to b in colour) or a joint disc (centre a, radius).
    struct Shape {
        bool isCircle = false;
        ViewPoint a;
        ViewPoint b;
        Color color = 0;
        float radius = 0;
        friend bool operator==(const Shape&, const Shape&) = default;
    };

    // Pixels per view unit and the view's top-left corner, for a drawing area of a size.
    struct Mapping {
        double scaleX = 0, scaleY = 0, left = 0, top = 0;
        QPointF operator()(ViewPoint p) const {
            return {(p.x - left) * scaleX, (p.y - top) * scaleY};
        }
    };
    bool mappingFor(QSize size, Mapping& mapping) const;
    // The picture, leaving out the shapes that colour no pixel of the area (the painter
    // is clipped to it); whether any shape was painted.
    bool paintPicture(QPainter& painter, QSize size, const QRegion& area) const;
    // The region with the area's top-left and bottom-right pixels added: a paint in it
    // is clipped to a region whose bounding rectangle is the whole area.
    QRegion withCorners(const QRegion& region) const;
    // A region that holds the given one's part on the area and has at most one
    // rectangle in each band of rows: the bounding rectangle of that part in the band.
    QRegion coarsened(const QRegion& region) const;
    // Every pixel the shape can touch on a drawing area with this mapping.
    static QRect pixelBounds(const Shape& s, const Mapping& mapping);

    // Something was drawn or cleared: compare with the screen once the drawing is done.
    void changed();
    // Repaints where the kept picture differs from the one last put on screen.
    void settle();

    std::vector<Shape> shapes_;
    // The picture as the screen shows it (or will, after the repaints already asked for).
    std::vector<Shape> shown_;
    bool settlePending_ = false;
    // The last paint asked for itself to be painted again in full-bounds form.
    bool correcting_ = false;
    // The paint event's batch of lines in one colour, kept to spare allocations.
    mutable std::vector<QLineF> batch_;
    ViewPoint current_;
    ViewPoint topLeft_;
    ViewPoint bottomRight_;
    bool hasView_ = false;
};

}  // namespace cinematica
