#pragma once

#include <QImage>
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
    };

    std::vector<Shape> shapes_;
    ViewPoint current_;
    ViewPoint topLeft_;
    ViewPoint bottomRight_;
    bool hasView_ = false;
};

}  // namespace cinematica
