#include "KinematicsScreen.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include "Controls.h"
#include "QtSurface.h"
#include "Twips.h"

namespace cinematica {

KinematicsScreen::KinematicsScreen(Variables& variables, const QString& title, int widthTwips,
                                   int heightTwips)
    : ScreenWindow(Qt::Window),
      variables_(variables),
      surface_(new QtSurface(this)),
      drawingSurface_(surface_),
      scene_(std::in_place, variables, *surface_) {
    setWindowTitle(title);
    setFont(screenFont());

    // The client area itself is placed, not the frame (which is not known before the
    // first show): a window manager keeps a client area where it is asked to be, so the
    // restored client area is centred.
    QRect normal(QPoint(0, 0), twipsSize(widthTwips, heightTwips));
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

void KinematicsScreen::setDrawingSurface(Surface* target) {
    drawingSurface_ = target != nullptr ? target : surface_;
    // The scene keeps no state of its own beyond the surface it draws on.
    scene_.emplace(variables_, *drawingSurface_);
}

void KinematicsScreen::frame() {
    scene_->frame();
    // The grid is the same in every picture: the drawing area keeps its pixels.
    surface_->markBackground();
}

void KinematicsScreen::resizeEvent(QResizeEvent* event) {
    ScreenWindow::resizeEvent(event);
    surface_->setGeometry(rect());
}

}  // namespace cinematica
