/*
 * Adds the window's announcement, looked up afresh on each call, as one extra child after those Qt
 * reports; count, child and index must agree on that slot.
 */
#include "WindowAccessible.h"

#include "Announcement.h"

namespace cinematica {

WindowAccessible::WindowAccessible(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role) {}

QAccessibleInterface* WindowAccessible::announcement() const {
    Announcement* const found = Announcement::find(*widget());
    return found != nullptr ? QAccessible::queryAccessibleInterface(found) : nullptr;
}

int WindowAccessible::childCount() const {
    return QAccessibleWidget::childCount() + (announcement() != nullptr ? 1 : 0);
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    const int controls = QAccessibleWidget::childCount();
    // With three controls, index 3 gives the announcement, or null while there is none; other
    // indexes go to Qt.
    if (index == controls) {
        return announcement();
    }
    return QAccessibleWidget::child(index);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child != nullptr && child == announcement()) {
        return QAccessibleWidget::childCount();
    }
    return QAccessibleWidget::indexOfChild(child);
}

}  // namespace cinematica
