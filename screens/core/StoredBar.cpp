/*
 * Keeps bottom_ <= value_ <= top_ through every setter, storing and showing the new state before
 * the change step runs.
 */
#include "StoredBar.h"

#include <algorithm>

namespace cinematica {

// top_ is settled before value_, since std::clamp needs its ends in order.
StoredBar::StoredBar(int top, int bottom, int value)
    : top_(std::max(top, bottom)), bottom_(bottom), value_(std::clamp(value, bottom, top_)) {}

void StoredBar::setValue(int value) {
    const int bounded = std::clamp(value, bottom_, top_);
    if (bounded == value_) {
        return;
    }
    // Stored first, so a step that sets the same value again returns early.
    value_ = bounded;
    shown();
    valueChanged();
}

void StoredBar::setTopEnd(int top) {
    // An end that passes the other one takes it along.
    top_ = top;
    // From ends 1 and -1, a top of -5 makes both ends and the value -5.
    bottom_ = std::min(bottom_, top);
    clampValue();
}

void StoredBar::setBottomEnd(int bottom) {
    bottom_ = bottom;
    top_ = std::max(top_, bottom);
    clampValue();
}

void StoredBar::setEnabled(bool enabled) {
    enabled_ = enabled;
    shown();
}

void StoredBar::clampValue() {
    const int bounded = std::clamp(value_, bottom_, top_);
    if (bounded == value_) {
        shown();
        return;
    }
    value_ = bounded;
    shown();
    valueChanged();
}

}  // namespace cinematica
