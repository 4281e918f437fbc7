#pragma once

#include <span>
#include <string_view>

#include "Surface.h"

namespace cinematica {

// The places, sizes, captions, first states and keyboard order of every screen's
// controls: one table per screen, which the Qt screens build their widgets from, which a
// web page lays out its elements by, and which the scripts that click the real windows
// read (printed by the cinematica-layout tool). Places and sizes are in twips (1/1440
// inch) from the top-left corner of the window's client area; controls keep them
// whatever the window's size.

// Colours of the screens' own backgrounds, 0xBBGGRR like the drawing colours.
inline constexpr Color kDarkBlue = 0x400000;
inline constexpr Color kNavyBlue = 0x800000;

// No colour of its own: the window's or the toolkit's.
inline constexpr Color kNoColor = -1;

enum class ControlKind {
    button,      // a push button
    bar,         // a vertical scroll bar, its top end the larger value
    entry,       // a text box the user types into
    readout,     // a read-only text box
    label,       // a caption
    pictureBox,  // an empty box that no step uses
};

enum class TextAlignment { left, centre, right };

// A bar's ends, value and steps before any step of the screen has run.
struct BarSetup {
    int top = 0;
    int bottom = 0;
    int value = 0;
    int arrowStep = 1;
    int trackStep = 1;
};

struct ControlPlace {
    std::string_view name;  // the control's name, UTF-8 ("txtmuñeca")
    ControlKind kind;
    std::string_view text;  // caption or text at start; "&" marks the access key
    // What assistive technology calls the control; empty: its caption (a button's
    // without the access-key marker).
    std::string_view accessibleName;
    int left, top, width, height;
    int tabOrder;      // 1: the first control Tab reaches, which has the focus when the
                       // window first shows; 0 when Tab skips the control
    bool enabled;      // at start
    double pointSize;  // 0: the window's own font; otherwise Arial bold
    TextAlignment alignment;
    std::string_view toolTip;          // empty: none
    BarSetup bar;                      // bars only
    Color textColor = kNoColor;        // 0xBBGGRR; kNoColor: the window's own
    Color backgroundColor = kNoColor;  // the same for the control's face
};

struct ScreenLayout {
    std::string_view name;                   // the window's name ("frmDirecta")
    std::string_view caption;                // its title
    int width, height;                       // the client area in twips, restored
    Color backgroundColor;                   // 0xBBGGRR, or kNoColor for the toolkit's
    std::span<const ControlPlace> controls;  // in the order the controls are made

    // The control of that name; every name a screen asks for is in its table.
    const ControlPlace& control(std::string_view controlName) const;
};

const ScreenLayout& principalLayout();
const ScreenLayout& creditosLayout();
const ScreenLayout& directaLayout();
const ScreenLayout& inversaLayout();

// The four tables: menu, credits, forward screen, inverse screen.
std::span<const ScreenLayout* const> screenLayouts();

}  // namespace cinematica
