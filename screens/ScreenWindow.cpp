#include "ScreenWindow.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMetaObject>

#include "ScreenAccessibility.h"

namespace cinematica {

namespace {

// The platforms whose window system forgets a hidden window's place and state. The
// offscreen one keeps them itself (and would show the normal size).
bool placeIsForgottenOnHide() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

ScreenWindow::ScreenWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {
    installScreenAccessibility();
}

void ScreenWindow::setVisible(bool visible) {
    if (isWindow() && testAttribute(Qt::WA_WState_Created)) {
        if (!visible && isVisible()) {
            // Before the hide: afterwards the window manager may report the withdrawn
            // window at another place and in another state.
            rememberPlace();
        } else if (visible && isHidden() && placeRemembered_) {
            restorePlace();
        }
    }
    QWidget::setVisible(visible);
}

void ScreenWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Only a hide by the program (going to another screen); a minimise is reported by
    // the window system and keeps everything. The step waits for the event loop,
    // because the hide may come from inside an event of this very window (its close
    // box, a click on one of its buttons).
    if (!event->spontaneous()) {
        QMetaObject::invokeMethod(this, &ScreenWindow::releaseBackingStore, Qt::QueuedConnection);
    }
}

void ScreenWindow::rememberPlace() {
    hiddenState_ = windowState() & kLargeStates;
    hiddenNormalGeometry_ = hiddenState_ ? normalGeometry() : geometry();
    placeRemembered_ = hiddenNormalGeometry_.isValid();
}

void ScreenWindow::restorePlace() {
    if (!placeIsForgottenOnHide()) {
        return;
    }
    // Still hidden: nothing is painted, so the geometry can go back and forth here
    // without a paint at the normal size. Setting the geometry drops the maximised flag;
    // the state goes back on at once, so the window is mapped at its normal geometry
    // and marked maximised, as at its first show.
    setGeometry(hiddenNormalGeometry_);
    if ((windowState() & kLargeStates) != hiddenState_) {
        setWindowState((windowState() & ~kLargeStates) | hiddenState_);
    }
}

void ScreenWindow::releaseBackingStore() {
    if (!isHidden()) {
        return;
    }
    QBackingStore* store = backingStore();
    if (store != nullptr && store->size() != QSize(1, 1)) {
        // The next paint after the window is shown again finds the store smaller than
        // the window, resizes it and repaints the whole window.
        store->resize(QSize(1, 1));
    }
}

}  // namespace cinematica
