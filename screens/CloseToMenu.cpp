/*
 * Catches a screen's close event before the screen sees it and returns the user to the menu
 * instead.
 */
#include "CloseToMenu.h"

#include <QEvent>
#include <QWidget>

#include "ScreenSet.h"

namespace cinematica {

CloseToMenu::CloseToMenu(ScreenSet& screens, QWidget& screen)
    : QObject(&screen), screens_(screens), screen_(screen) {
    screen.installEventFilter(this);
}

bool CloseToMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &screen_ && event->type() == QEvent::Close) {
        // Ignoring the event refuses the close; returning true below keeps it from the screen's
        // own handler, which could accept it again.
        event->ignore();
        screens_.backToMenu(screen_);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace cinematica
