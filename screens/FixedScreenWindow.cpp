/*
 * Takes a window's title, font and size from its layout, fixes the size, and centres the window
 * both when it is made and at its first show.
 */
#include "FixedScreenWindow.h"

#include "Controls.h"
#include "ScreenLayout.h"
#include "Twips.h"

namespace cinematica {

FixedScreenWindow::FixedScreenWindow(const ScreenLayout& layout)
    : ScreenWindow(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint) {
    setWindowTitle(layoutText(layout.caption));
    setFont(screenFont());
    setFixedSize(twipsSize(layout.width, layout.height));
    centreOnScreen(*this);
}

void FixedScreenWindow::showEvent(QShowEvent* event) {
    ScreenWindow::showEvent(event);
    // Later shows skip this, so a window the user has moved is not centred again.
    if (!placed_) {
        placed_ = true;
        centreOnScreen(*this);
    }
}

}  // namespace cinematica
