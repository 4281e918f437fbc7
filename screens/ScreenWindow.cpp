#include "ScreenWindow.h"

#include <QHideEvent>
#include <QMetaObject>

namespace cinematica {

ScreenWindow::ScreenWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

void ScreenWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Only a hide by the program (going to another screen); a minimise is reported by
    // the window system and keeps the window. The release waits for the event loop,
    // because the hide may come from inside an event of this very window (its close
    // box, a click on one of its buttons), and it is skipped when the screen was shown
    // again in the meantime.
    if (!event->spontaneous()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isHidden() && testAttribute(Qt::WA_WState_Created)) {
                    destroy();
                }
            },
            Qt::QueuedConnection);
    }
}

}  // namespace cinematica
