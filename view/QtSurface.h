#pragma once

#include <QImage>
#include <QLineF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <vector>

#include "BackgroundCache.h"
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
//
// The shapes drawn right after a clear by the floor grid stay the same from step to
// step. After the first full paint they are kept with the background, as that paint left
// them on the window's pixels (BackgroundCache); a repaint then writes those pixels back
// in its region and rasterises only the shapes drawn after them, over the same pixels a
// full paint would have under them.
//
// A click on a scroll bar's arrow repaints the bar at once, before any queued call runs;
// so the comparison also runs when the window is about to paint, and the drawing goes to
// the screen in that same paint, as one frame with the controls.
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

    // What has been drawn since the last clear is the background of the pictures to come
    // (the floor grid); repaints keep its pixels instead of rasterising it again.
    void markBackground();
    // Whether a repaint has the background's pixels kept (for the tests).
    bool hasBackgroundCache() const { return !cache_.isEmpty(); }
    std::size_t backgroundCacheBytes() const { return cache_.bytes(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    // The background, then the picture's shapes from the first given on, leaving out the
    // shapes that colour no pixel of the area (the painter is clipped to it); whether any
    // shape was painted. With fill false the background is not painted.
    bool paintShapes(QPainter& painter, QSize size, const QRegion& area, std::size_t first,
                     std::size_t end, bool fill) const;
    // Paints the event's region through the background cache, or in full while building
    // it; whether any shape was rasterised. False when the device does not allow it.
    bool paintCached(QPainter& painter, const QRegion& region, bool& rasterised);
    // The region with the area's top-left and bottom-right pixels added: a paint in it
    // is clipped to a region whose bounding rectangle is the whole area.
    QRegion withCorners(const QRegion& region) const;
    // Adds a rectangle's part on the area to the bands of rows a repaint region is
    // coarsened to (bands_): each band keeps the bounding rectangle of what it was given.
    void addToBands(const QRect& r);
    // The bands' rectangles as a region (at most one in each band of rows), and the
    // bands emptied.
    QRegion takeBands();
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
    // The band rectangles of the repaint region being made, one per band of rows.
    std::vector<QRect> bands_;
    // The paint event's batch of lines in one colour, kept to spare allocations.
    mutable std::vector<QLineF> batch_;
    // Shapes at the start of the picture that markBackground() named its background.
    std::size_t backgroundCount_ = 0;
    // The background's pixels and what they were made from: the shapes, the device's
    // pixel ratio and format.
    BackgroundCache cache_;
    // Where the paint that made the cache painted: the pixels kept elsewhere (beneath an
    // opaque control) are not the background's.
    QRegion cacheArea_;
    std::vector<Shape> cacheShapes_;
    qreal cacheRatio_ = 0;
    QImage::Format cacheFormat_ = QImage::Format_Invalid;
    ViewPoint current_;
    ViewPoint topLeft_;
    ViewPoint bottomRight_;
    bool hasView_ = false;
};

}  // namespace cinematica
