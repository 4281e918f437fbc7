#include "CloseToMenu.h"

#include <QEvent>
#include <QWidget>

#include "Pantallas.h"

namespace cinematica {

CloseToMenu::CloseToMenu(Pantallas& pantallas, QWidget& screen)
    : QObject(&screen), pantallas_(pantallas), screen_(screen) {
    screen.installEventFilter(this);
}

bool CloseToMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &screen_ && event->type() == QEvent::Close) {
        event->ignore();
        pantallas_.backToMenu(screen_);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace cinematica
