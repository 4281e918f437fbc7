#pragma once

#include <cstdint>

namespace cinematica {

// A point in view coordinates: after the view is set, (-35, 35) is the top-left corner
// of the drawing area and (35, -35) the bottom-right; y grows upwards.
struct ViewPoint {
    float x = 0;
    float y = 0;
    friend bool operator==(const ViewPoint&, const ViewPoint&) = default;
};

// Colours are 0xBBGGRR values (blue in the high byte).
using Color = std::int32_t;
inline constexpr Color kBlue = 0xFF0000;
inline constexpr Color kGreen = 0x00FF00;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kMagenta = 0xFF00FF;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kGrey = 0xB4B4B4;

// What the drawing needs of a surface. Lines are 2 pixels wide and solid; circles are
// outlined in the fore colour and filled with the fill colour (black).
class Surface {
  public:
    virtual ~Surface() = default;

    // Fills the whole surface with the background colour.
    virtual void clear() = 0;
    // Sets the view coordinate system by its corners; does not clear or redraw.
    virtual void setView(ViewPoint topLeft, ViewPoint bottomRight) = 0;
    // Moves the current point without drawing.
    virtual void setCurrentPoint(ViewPoint p) = 0;
    // Draws a line; its end becomes the current point.
    virtual void line(ViewPoint from, ViewPoint to, Color color) = 0;
    // Draws a line from the current point; its end becomes the current point.
    virtual void lineTo(ViewPoint to, Color color) = 0;
    // Draws a filled circle of the given radius in horizontal view units, round on screen.
    virtual void circle(ViewPoint centre, float radius) = 0;
};

}  // namespace cinematica
