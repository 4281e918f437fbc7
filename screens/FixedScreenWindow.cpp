#include "FixedScreenWindow.h"

#include "Controls.h"
#include "Twips.h"

namespace cinematica {

FixedScreenWindow::FixedScreenWindow(const QString& title, int widthTwips, int heightTwips)
    : ScreenWindow(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    setFont(screenFont());
    setFixedSize(twipsSize(widthTwips, heightTwips));
    centreOnScreen(*this);
}

void FixedScreenWindow::showEvent(QShowEvent* event) {
    ScreenWindow::showEvent(event);
    if (!placed_) {
        placed_ = true;
        centreOnScreen(*this);
    }
}

}  // namespace cinematica
