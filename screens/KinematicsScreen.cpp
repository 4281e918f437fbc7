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
      surface_(new QtSurface(this)),
      tee_(*surface_),
      scene_(variables, tee_) {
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

void KinematicsScreen::frame() {
    scene_.frame();
    // The grid is the same in every picture: the drawing area keeps its pixels.
    surface_->markBackground();
}

void KinematicsScreen::resizeEvent(QResizeEvent* event) {
    ScreenWindow::resizeEvent(event);
    surface_->setGeometry(rect());
}

}  // namespace cinematica
