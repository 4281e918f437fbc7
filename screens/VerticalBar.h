#pragma once

#include <QScrollBar>

namespace cinematica {

// A vertical scroll bar whose top end is the larger value: the upper arrow, the Up key,
// Page Up and the wheel turned up all raise it. Qt's vertical bar puts its minimum at
// the top and its arrows, keys and wheel follow that, so the bar keeps the negated
// value internally and offers the real one through barValue()/setBarValue().
//
// barValueChanged is emitted synchronously, also when code sets a different value, and
// only when the value really changes. Tracking is off: while the thumb is dragged
// nothing is emitted, and one change follows when it is released at a new value.
class VerticalBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit VerticalBar(QWidget* parent = nullptr);

    // The values at the top and the bottom end; top must not be below bottom.
    void setEnds(int top, int bottom);
    // One end at a time. A value left outside the new range is pulled inside it, and
    // that counts as a change. When an end passes the other one, the other follows.
    void setTopEnd(int top);
    void setBottomEnd(int bottom);
    void setSteps(int arrowStep, int trackStep);

    int barValue() const { return -value(); }
    void setBarValue(int v) { setValue(-v); }
    int topEnd() const { return -minimum(); }
    int bottomEnd() const { return -maximum(); }

  signals:
    void barValueChanged(int value);
};

}  // namespace cinematica
