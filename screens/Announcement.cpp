/*
 * Speaks short texts on behalf of a screen, either at once or after a burst of calls has gone
 * quiet. The delayed path ends in the immediate one, so visibility is checked when the text is
 * queued and again when it is spoken.
 */
#include "Announcement.h"

#include <QAccessible>
#include <QWidget>

namespace cinematica {

Announcement::Announcement(QWidget& screen) : QObject(&screen), screen_(screen) {
    setObjectName(QStringLiteral("anuncio"));
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &Announcement::announceSettled);
}

Announcement& Announcement::of(QWidget& screen) {
    if (Announcement* existing = find(screen)) {
        return *existing;
    }
    // The screen owns the new object as its QObject parent, and find relies on that parentage.
    return *new Announcement(screen);
}

Announcement* Announcement::find(const QWidget& screen) {
    return screen.findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
}

bool Announcement::screenShown() const {
    return screen_.isVisible();
}

void Announcement::announce(const QString& text) {
    if (!screenShown()) {
        return;
    }
    text_ = text;
    // Shown again with its new name: a screen reader reads the notification it is.
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    emit announced(text_);
}

void Announcement::announceWhenSettled(const QString& text) {
    if (!screenShown()) {
        return;
    }
    pending_ = text;
    // Starting a running timer restarts it: calls at 0 and 500 ms give one announcement, of the
    // second text, at about 1200 ms.
    settle_.start();
}

void Announcement::announceSettled() {
    if (pending_ == lastSettled_) {
        return;
    }
    lastSettled_ = pending_;
    announce(pending_);
}

}  // namespace cinematica
