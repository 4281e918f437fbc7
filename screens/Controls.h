#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <string_view>

#include "QtColor.h"
#include "ScreenLayout.h"
#include "Surface.h"

class QApplication;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cinematica {

class VerticalBar;

// Arial in points, bold; Liberation Sans stands in where Arial is not installed.
QFont arialBold(double pointSize);

// The screens' own default font, which their buttons use: a small sans serif, so the
// captions fit the buttons' fixed sizes.
QFont screenFont();

// Settings of the whole program, made once the application object exists: it ends only
// through the menu (hiding one screen before showing the next never counts as closing
// the last window), and the texts that belong to no screen, the tooltips, are in the
// screens' font, so the platform's default face is never loaded; and a screen reader
// started after the program finds it (AccessibilityStatusWatch).
void setUpApplication(QApplication& app);

// A text of the layout tables (UTF-8).
QString layoutText(std::string_view text);

// A control's place from its layout, in logical pixels.
QRect placeOf(const ControlPlace& control);

// The keyboard order of the layout's controls among the window's children of the same
// names; Tab skips the controls whose order is 0.
void setTabOrderOf(QWidget& window, const ScreenLayout& layout);

// The caption without its access-key marker, for accessible names ("&Salir" -> "Salir").
QString withoutAccessKey(const QString& caption);

// Places a top-level window, at its present size, centred on the primary screen. Before
// the window is first shown its frame is not known yet and the client area is centred;
// call it again when it is shown to centre the frame.
void centreOnScreen(QWidget& window);

// Builders for the controls of the screens: each control gets its object name, its
// place in pixels (fixed: no layout moves it) and an accessible name.
// A button's accessible name is its caption without the access-key marker.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place);
// A new caption for a button made by makeButton, and the accessible name with it, so a
// screen reader reads what the button now does; the new caption is also announced on
// the button's screen, so the user hears it on the press.
void setButtonCaption(QPushButton& button, const QString& caption);
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                  Qt::Alignment alignment, const QString& toolTip = {});
// A read-only, right-aligned text box named for users by accessibleName.
QLineEdit* makeReadout(QWidget* parent, const QString& name, const QString& text,
                       const QRect& place, const QString& accessibleName);
VerticalBar* makeBar(QWidget* parent, const QString& name, const QRect& place,
                     const QString& accessibleName);

// The same controls of a kinematics screen as its layout table describes them: name,
// place, caption or text, accessible name, tooltip, alignment and Arial bold where the
// table gives a size; a button and a bar in their first enabled state, a bar with its
// first ends, value and steps; a box read-only when the table makes it a readout.
QPushButton* makeButton(QWidget* parent, const ControlPlace& place);
QLabel* makeLabel(QWidget* parent, const ControlPlace& place);
QLineEdit* makeBox(QWidget* parent, const ControlPlace& place);
VerticalBar* makeBar(QWidget* parent, const ControlPlace& place);

}  // namespace cinematica
