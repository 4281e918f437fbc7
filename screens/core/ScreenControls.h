#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "NumberSymbols.h"
#include "Surface.h"

namespace cinematica {

// What the screens' steps need of the toolkit, and nothing more. The steps
// (PrincipalSteps, CreditosSteps, DirectaSteps, InversaSteps) are plain C++ and act only
// on these interfaces; a binding (the Qt widgets, a web page) implements them over its
// own controls and hands them in. Every text is UTF-8.
//
// What a binding provides:
//   - Button: a caption and an enabled state. A user's click on an enabled button calls
//     clicked() (protected), which runs the step the screen attached with onClicked().
//   - Box: a text box's text, read and written. Typing into a box runs nothing.
//   - Label: a caption and a text colour (0xBBGGRR).
//   - Bar: a vertical scroll bar whose top end is the larger value, a whole value, its
//     two ends and an enabled state. Whenever its value changes, by the user's move or
//     by setValue() / setTopEnd() / setBottomEnd() from the steps, the binding calls
//     valueChanged() (protected) at once, inside that call, and only when the value is
//     really different: the steps rely on this cascade. Nothing is raised while a thumb
//     is dragged; one change follows when it is let go at a new value. StoredBar keeps
//     the value itself and does all of this, for a toolkit that does not.
//   - DrawingArea: the Surface a kinematics screen draws on (view/Surface.h), asked for
//     at every drawing, so the binding may hand out another one from then on.
//   - Navigation: hides one screen and then shows another (creating it on first use,
//     which runs its load step), and ends the program.
//   - NumberLocale: the user's number format, to write and to read number texts.
//     PlainNumberLocale is one made from number symbols alone.
//
// How a screen is put together:
//   1. Make the controls from the screen's layout table (ScreenLayout.h: place, caption
//      or text, enabled state, font, tooltip, a bar's first ends, value and steps, tab
//      order, colours), in its first state. No step runs while they are set up.
//   2. Make the steps with the shared Variables (one for the whole program, shared by
//      both kinematics screens), a NumberLocale, the DrawingArea, the Navigation and the
//      screen's Controls; the steps attach themselves to the buttons and bars.
//   3. The forward screen has a load step: call DirectaSteps::loadStep() once, when the
//      screen is created and before it is first shown. The others have none.
//   4. From then on pass the user's clicks and bar moves on; the steps do the rest.
// A button without a step (cmdAbrirSerial) and the inverse screen's picture box MSComm1
// are in the tables for their places only.
//
// All of it runs on one thread, inside the event that started it.

class Button {
  public:
    virtual ~Button() = default;
    // An ampersand marks the access-key letter ("&Salir").
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setEnabled(bool enabled) = 0;

    void onClicked(std::function<void()> step) { clickStep_ = std::move(step); }

  protected:
    void clicked() {
        if (clickStep_) {
            clickStep_();
        }
    }

  private:
    std::function<void()> clickStep_;
};

class Box {
  public:
    virtual ~Box() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

class Label {
  public:
    virtual ~Label() = default;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setTextColor(Color color) = 0;
};

class Bar {
  public:
    virtual ~Bar() = default;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    // One end at a time. A value left outside the new range is pulled inside it, which
    // is a change like any other; when an end passes the other one, the other follows.
    virtual void setTopEnd(int top) = 0;
    virtual void setBottomEnd(int bottom) = 0;
    virtual void setEnabled(bool enabled) = 0;

    void onValueChanged(std::function<void()> step) { changeStep_ = std::move(step); }

  protected:
    void valueChanged() {
        if (changeStep_) {
            changeStep_();
        }
    }

  private:
    std::function<void()> changeStep_;
};

class DrawingArea {
  public:
    virtual ~DrawingArea() = default;
    virtual Surface& surface() = 0;
    // Called right after the floor grid is drawn: the grid is the same in every
    // picture, so a binding may keep its pixels to repaint only what changes.
    virtual void gridDrawn() {}
};

enum class ScreenName { principal, creditos, directa, inversa };

class Navigation {
  public:
    virtual ~Navigation() = default;
    // Hides 'from', then shows 'to'; one screen is visible at a time.
    virtual void navigate(ScreenName from, ScreenName to) = 0;
    // Ends the program at once, whatever each screen holds.
    virtual void endProgram() = 0;
};

// The user's number format, as the binding's locale gives it at the moment of each
// call: how the steps write numbers (the symbols view/Readout.h writes them with) and how
// they read what a user typed. PlainNumberLocale is one for given symbols.
class NumberLocale {
  public:
    virtual ~NumberLocale() = default;
    virtual NumberSymbols symbols() const = 0;
    // The number a text stands for in this format, or nothing. The text comes without
    // surrounding spaces and direction marks and is at most 255 UTF-16 units long;
    // the rest of the reading (TypedNumber.h) is the same for every binding.
    virtual std::optional<double> readNumber(std::string_view text) const = 0;
};

}  // namespace cinematica
