#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

#include "IncrementalRepaint.h"
#include "Picture.h"
#include "Surface.h"

class QPainter;

namespace cinematica {

// The drawing surface of a kinematics screen: a widget beneath the screen's controls
// that records what is drawn since the last clear and paints it, stretched over the
// widget as the view is (70 units across the width, 70 down the height). What is drawn
// before the view is set leaves nothing visible.
//
// Drawing only records. When the window is next about to paint (its update request,
// which also comes at once inside a scroll bar's click), the incremental repaint says
// where the picture changed, and the paint event paints that region (see
// IncrementalRepaint and docs/paint-path.md).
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

    // Paints the picture as it would appear on a drawing area of the given size, with
    // the same code the paint event uses.
    void paintPicture(QPainter& painter, QSize size) const;
    // The picture painted into a new image of the given size.
    QImage toImage(QSize size) const;

    // What has been drawn since the last clear is the background of the pictures to come
    // (the floor grid); repaints keep its pixels instead of rasterising it again.
    void markBackground() { picture_.markBackground(); }
    // Whether a repaint has the background's pixels kept (for the tests).
    bool hasBackgroundCache() const { return repaint_.hasBackground(); }
    std::size_t backgroundCacheBytes() const { return repaint_.backgroundBytes(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The picture changed: the window is asked for an update request, once.
    void changed();

    Picture picture_;
    IncrementalRepaint repaint_;
    ViewPoint current_;
    bool repaintPending_ = false;
};

}  // namespace cinematica
