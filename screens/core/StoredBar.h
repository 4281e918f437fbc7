#pragma once

#include "ScreenControls.h"

namespace cinematica {

// A bar that keeps its own value and ends and raises the change notification exactly as
// the steps rely on: inside the call that changes the value, and only when it really
// changes. For a binding whose toolkit does not do so itself (an HTML range input says
// nothing when a script sets it): derive from it, show the state on the element in
// shown(), and pass the user's moves to userMoved().
class StoredBar : public Bar {
  public:
    StoredBar(int top, int bottom, int value);

    int value() const override { return value_; }
    void setValue(int value) override;
    void setTopEnd(int top) override;
    void setBottomEnd(int bottom) override;
    void setEnabled(bool enabled) override;

    int topEnd() const { return top_; }
    int bottomEnd() const { return bottom_; }
    bool isEnabled() const { return enabled_; }

    // The user moved the bar to a value (by an arrow, the track, a key or the thumb let
    // go); a value beyond an end stops at that end.
    void userMoved(int value) { setValue(value); }

  protected:
    // After every change of value, ends or enabled state, before the change step runs.
    virtual void shown() {}

  private:
    // Keeps the value within the ends; a value that moves so is a change.
    void clampValue();

    int top_;
    int bottom_;
    int value_;
    bool enabled_ = true;
};

}  // namespace cinematica
