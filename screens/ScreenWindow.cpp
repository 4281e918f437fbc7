#include "ScreenWindow.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMetaObject>

#include "ScreenAccessibility.h"

namespace cinematica {

ScreenWindow::ScreenWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {
    installScreenAccessibility();
}

void ScreenWindow::setVisible(bool visible) {
    // Shown again before the event loop ran the step after the hide.
    if (visible && isWindow() && isHidden() && testAttribute(Qt::WA_WState_Created) &&
        !placedForShow_) {
        restoreNormalGeometry();
    }
    QWidget::setVisible(visible);
}

void ScreenWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Only a hide by the program (going to another screen); a minimise is reported by
    // the window system and keeps everything. The step waits for the event loop,
    // because the hide may come from inside an event of this very window (its close
    // box, a click on one of its buttons), and it is skipped when the screen was shown
    // again in the meantime.
    if (!event->spontaneous()) {
        placedForShow_ = false;
        QMetaObject::invokeMethod(this, &ScreenWindow::afterHide, Qt::QueuedConnection);
    }
}

void ScreenWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placedForShow_ = false;
}

void ScreenWindow::afterHide() {
    if (!isHidden() || !testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    // While hidden nothing is painted, so the geometry can go back and forth here
    // without a paint at the normal size.
    restoreNormalGeometry();
    placedForShow_ = true;
    QBackingStore* store = backingStore();
    if (store != nullptr && store->size() != QSize(1, 1)) {
        // The next paint after the window is shown again finds the store smaller than
        // the window, resizes it and repaints the whole window.
        store->resize(QSize(1, 1));
    }
}

void ScreenWindow::restoreNormalGeometry() {
    // Only an X11 window manager learns the normal geometry from the mapped window; other
    // platforms keep it themselves (and the offscreen one would show the normal size).
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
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

}  // namespace cinematica
