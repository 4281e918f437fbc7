#pragma once

#include <QWidget>

#include "Surface.h"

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

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace cinematica
