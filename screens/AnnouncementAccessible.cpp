/*
 * Answers assistive technology's queries from the Announcement and its parent screen, keeping no
 * copy of either, so each answer reflects the current text and visibility.
 */
#include "AnnouncementAccessible.h"

#include <QWidget>

#include "Announcement.h"

namespace cinematica {

AnnouncementAccessible::AnnouncementAccessible(Announcement* announcement)
    : QAccessibleObject(announcement) {}

Announcement* AnnouncementAccessible::announcement() const {
    return static_cast<Announcement*>(object());
}

QAccessibleInterface* AnnouncementAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(announcement()->parent());
}

QAccessible::State AnnouncementAccessible::state() const {
    QAccessible::State state;
    // The cast holds because Announcement's constructor takes a QWidget and makes it the parent.
    auto* screen = static_cast<QWidget*>(announcement()->parent());
    state.invisible = !screen->isVisible();
    return state;
}

QString AnnouncementAccessible::text(QAccessible::Text type) const {
    // Description, value and the other text types come back empty.
    return type == QAccessible::Name ? announcement()->text() : QString();
}

// It takes no room of its own: a screen reader reads it, nobody sees it.
QRect AnnouncementAccessible::rect() const {
    return {};
}

}  // namespace cinematica
