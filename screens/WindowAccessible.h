#pragma once

#include <QAccessibleWidget>

namespace cinematica {

// A screen's window as assistive technology reads it: a window (a frame to AT-SPI), or a
// dialog for the credits, whose labels a screen reader reads when it opens, not a plain
// client area. Its children are its controls and, once the screen has announced
// something, the announcement last (Announcement).
class WindowAccessible : public QAccessibleWidget {
  public:
    WindowAccessible(QWidget* window, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    QAccessibleInterface* announcement() const;
};

}  // namespace cinematica
