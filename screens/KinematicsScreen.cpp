#include "KinematicsScreen.h"

#include <QResizeEvent>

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

    resize(twipsSize(widthTwips, heightTwips));
    centreOnScreen(*this);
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
