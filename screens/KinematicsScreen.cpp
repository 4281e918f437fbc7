#include "KinematicsScreen.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include "Controls.h"
#include "QtSurface.h"
#include "ScreenLayout.h"
#include "Twips.h"

namespace cinematica {

KinematicsScreen::KinematicsScreen(const ScreenLayout& layout)
    : ScreenWindow(Qt::Window), surface_(new QtSurface(this)), drawingSurface_(surface_) {
    setWindowTitle(layoutText(layout.caption));
    setFont(screenFont());

    // The client area itself is placed, not the frame (which is not known before the
    // first show): a window manager keeps a client area where it is asked to be, so the
    // restored client area is centred.
    QRect normal(QPoint(0, 0), twipsSize(layout.width, layout.height));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        normal.moveCenter(screen->availableGeometry().center());
    }
    setGeometry(normal);
    setWindowState(Qt::WindowMaximized);

    surface_->setObjectName(QStringLiteral("superficie"));
    surface_->setAccessibleName(QStringLiteral("dibujo del brazo"));
    surface_->setGeometry(rect());
}

KinematicsScreen::~KinematicsScreen() = default;

void KinematicsScreen::drawThrough(Surface* front) {
    drawingSurface_ = front != nullptr ? front : surface_;
}

void KinematicsScreen::gridDrawn() {
    surface_->markBackground();
}

void KinematicsScreen::resizeEvent(QResizeEvent* event) {
    ScreenWindow::resizeEvent(event);
    surface_->setGeometry(rect());
}

}  // namespace cinematica
