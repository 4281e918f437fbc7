#pragma once

#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstddef>
#include <optional>
#include <vector>

#include "Surface.h"

class QPainter;
class QPalette;

namespace cinematica {

// A line (from a to b in colour) or a joint disc (centre a, radius).
struct Shape {
    bool isCircle = false;
    ViewPoint a;
    ViewPoint b;
    Color color = 0;
    float radius = 0;
    friend bool operator==(const Shape&, const Shape&) = default;
};

// Pixels per view unit and the view's top-left corner, for a drawing area of one size:
// 70 units across its width and 70 down its height, each axis stretched on its own.
struct ViewMapping {
    double scaleX = 0, scaleY = 0, left = 0, top = 0;
    QPointF operator()(ViewPoint p) const { return {(p.x - left) * scaleX, (p.y - top) * scaleY}; }
};

// What has been drawn since the last clear, in view coordinates and in drawing order,
// with the view it is drawn in; and the painting of it with QPainter. Shapes drawn before
// the view is set are not kept: they belong to no visible coordinate system.
class Picture {
  public:
    // How far past its geometry a shape may colour pixels: half the pen, a square cap's
    // corner (half the pen times the square root of two), a pixel of antialiasing, and
    // one more for rounding.
    static constexpr double kReach = 3.0;

    Picture();

    // Forgets the shapes; the view stays.
    void clear();
    void setView(ViewPoint topLeft, ViewPoint bottomRight);
    // Whether the shape was kept (not before the view is set).
    bool addLine(ViewPoint from, ViewPoint to, Color color);
    bool addCircle(ViewPoint centre, float radius);
    // The shapes drawn so far are the background of the pictures to come (the grid).
    void markBackground() { backgroundCount_ = shapes_.size(); }

    const std::vector<Shape>& shapes() const { return shapes_; }
    std::size_t backgroundCount() const { return backgroundCount_; }
    // Whether both pictures have the same view corners.
    bool sameView(const Picture& other) const;

    // The mapping onto an area of the size; none without a view, or with a flat one.
    std::optional<ViewMapping> mappingFor(QSize size) const;
    // Every pixel the shape can touch on an area with this mapping.
    static QRect pixelBounds(const Shape& shape, const ViewMapping& mapping);

    // The background colour over the whole area, then every shape.
    void paintWhole(QPainter& painter, QSize size, const QPalette& palette) const;
    // The shapes from first up to end that colour a pixel of the region (the painter
    // is clipped to it), over what is there; whether any was painted.
    bool paintShapes(QPainter& painter, QSize size, const QRegion& region, std::size_t first,
                     std::size_t end, const QPalette& palette) const;

  private:
    std::vector<Shape> shapes_;
    std::size_t backgroundCount_ = 0;
    ViewPoint topLeft_;
    ViewPoint bottomRight_;
    bool hasView_ = false;
    // A paint's run of lines in one colour, kept to spare allocations.
    mutable std::vector<QLineF> batch_;
};

}  // namespace cinematica
