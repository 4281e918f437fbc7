#pragma once

#include "Surface.h"

namespace cinematica {

// A surface that passes the scene's drawing on to another with the screen's colours
// changed for paper: on white, the floor grid and the axis in greys that still show, and
// the links and fingers in a blue, a red, a green and a magenta that stay apart from each
// other and from the greys when the page is copied in black and white (on the screen
// the green link and the grey axis are the same grey then, and the white grid vanishes
// on white paper).
class PrintPalette : public Surface {
  public:
    // The page's background.
    static constexpr Color kPaper = 0xFFFFFF;
    // The joint discs' outline and fill.
    static constexpr Color kInk = 0x000000;

    explicit PrintPalette(Surface& target) : target_(target) {}

    // The colour a screen colour is printed in.
    static Color printed(Color screen);

    void clear() override { target_.clear(); }
    void setView(ViewPoint topLeft, ViewPoint bottomRight) override {
        target_.setView(topLeft, bottomRight);
    }
    void setCurrentPoint(ViewPoint p) override { target_.setCurrentPoint(p); }
    void line(ViewPoint from, ViewPoint to, Color color) override {
        target_.line(from, to, printed(color));
    }
    void lineTo(ViewPoint to, Color color) override { target_.lineTo(to, printed(color)); }
    void circle(ViewPoint centre, float radius) override { target_.circle(centre, radius); }

  private:
    Surface& target_;
};

}  // namespace cinematica
