#pragma once

#include <vector>

#include "Surface.h"

namespace cinematica {

// The drawing surface of the web page. It keeps the shapes drawn on it since the last
// clear, in view coordinates, and the page paints them onto its canvas in the next
// animation frame (canvas.js), stretched over the canvas as the view is: 70 units
// across the width, 70 down the height. What is drawn before the view is set is not
// kept and never shows, as on the desktop (the forward screen draws while it loads).
//
// Each shape is six floats: its kind, two points (a line from the first to the second,
// a disc's centre) and a colour (lines) or radius (discs). A 0xBBGGRR colour has 24
// bits, which a float holds exactly.
class CanvasSurface : public Surface {
  public:
    enum Kind { kLine = 1, kCircle = 2 };
    static constexpr int kFloatsPerShape = 6;

    void clear() override;
    void setView(ViewPoint topLeft, ViewPoint bottomRight) override;
    void setCurrentPoint(ViewPoint p) override;
    void line(ViewPoint from, ViewPoint to, Color color) override;
    void lineTo(ViewPoint to, Color color) override;
    void circle(ViewPoint centre, float radius) override;

    const std::vector<float>& shapes() const { return shapes_; }
    bool hasView() const { return hasView_; }
    ViewPoint topLeft() const { return topLeft_; }
    ViewPoint bottomRight() const { return bottomRight_; }
    // Counts the changes, so that the page paints only when there is something new.
    unsigned version() const { return version_; }

  private:
    void add(Kind kind, ViewPoint a, ViewPoint b, float value);

    std::vector<float> shapes_;
    ViewPoint current_;
    ViewPoint topLeft_;
    ViewPoint bottomRight_;
    bool hasView_ = false;
    unsigned version_ = 0;
};

}  // namespace cinematica
