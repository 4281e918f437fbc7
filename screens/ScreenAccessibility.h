#pragma once

#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cinematica {

// The accessible interfaces of the screens' own kinds of control, in place of Qt's:
//   - a screen's window is a window (a frame to AT-SPI), the credits a dialog, and the
//     screen's announcement is its last child (WindowAccessible);
//   - a VerticalBar reads and takes the value the user sees (BarAccessible);
//   - a text box reads its whole text at any offset; a read-only one says so and takes
//     no writes (TextBoxAccessible);
//   - the inverse screen's empty picture box, a plain QFrame named MSComm1, is a plain
//     panel, not a frame;
//   - an announcement is a notification (AnnouncementAccessible).
// Installed once, by the first screen created; every control lives on a screen.
void installScreenAccessibility();

// A new verdict is the label's accessible name and the description of the controls whose
// move led to it, read when the user asks where the focus is; and when it differs from
// the verdict shown before, it is announced on the label's screen, so the student hears
// it right after the bar's new value without moving the focus.
void announceVerdict(QLabel& verdict, std::initializer_list<QWidget*> controls);

// The gripper base as the three boxes show it ("x 0, y 17,3, z 12,9"), announced on their
// screen once the steps that set them have settled.
void announceGripperBase(const QLineEdit& x, const QLineEdit& y, const QLineEdit& z);

// A button's new caption, announced on its screen: the name change alone reaches a
// screen reader as an object, not as the text.
void announceCaption(QPushButton& button);

}  // namespace cinematica
