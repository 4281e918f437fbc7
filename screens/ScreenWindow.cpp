#include "ScreenWindow.h"

#include <QBackingStore>
#include <QHideEvent>
#include <QMetaObject>

#include "ScreenAccessibility.h"

namespace cinematica {

ScreenWindow::ScreenWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {
    installScreenAccessibility();
}

void ScreenWindow::setVisible(bool visible) {
    if (visible && isWindow() && isHidden() && testAttribute(Qt::WA_WState_Created)) {
        const Qt::WindowStates state = windowState();
        const QRect normal = normalGeometry();
        if ((state & (Qt::WindowMaximized | Qt::WindowFullScreen)) && normal.isValid() &&
            normal != geometry()) {
            // Setting the geometry drops the maximised flag; the state goes back on at once,
            // so the window is mapped at its normal size and marked maximised.
            setGeometry(normal);
            setWindowState(state);
        }
    }
    QWidget::setVisible(visible);
}

void ScreenWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Only a hide by the program (going to another screen); a minimise is reported by
    // the window system and keeps everything. The release waits for the event loop,
    // because the hide may come from inside an event of this very window (its close
    // box, a click on one of its buttons), and it is skipped when the screen was shown
    // again in the meantime.
    if (!event->spontaneous()) {
        QMetaObject::invokeMethod(this, &ScreenWindow::releaseBackingStore, Qt::QueuedConnection);
    }
}

void ScreenWindow::releaseBackingStore() {
    QBackingStore* store = backingStore();
    if (isHidden() && store != nullptr && store->size() != QSize(1, 1)) {
        // The next paint after the window is shown again finds the store smaller than the
        // window, resizes it and repaints the whole window.
        store->resize(QSize(1, 1));
    }
}

}  // namespace cinematica
