#pragma once

#include <initializer_list>

class QLabel;
class QWidget;

namespace cinematica {

// The accessible interfaces of the screens' own kinds of control, in place of Qt's:
//   - a screen's window is a window (a frame to AT-SPI), not a plain client area;
//   - a VerticalBar reads and takes the value the user sees (BarAccessible);
//   - a read-only text box says so and takes no writes (ReadOnlyBoxAccessible);
//   - a PictureBox is a plain panel, not a frame.
// Installed once, by the first screen created; every control lives on a screen.
void installScreenAccessibility();

// A new verdict is the label's accessible name, and the description of the controls
// whose move led to it, so a screen reader that follows the control the user moves
// also hears the verdict as it changes, without looking for the label. Qt 6.4 has no
// announcement event and no live-region attributes for AT-SPI, and ignores alert
// events there; name and description changes are what its bridge passes on.
void announceVerdict(QLabel& verdict, std::initializer_list<QWidget*> controls);

}  // namespace cinematica
