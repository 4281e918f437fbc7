#pragma once

#include <QObject>

class QWidget;

namespace cinematica {

class ScreenSet;

// Turns the close box of a screen other than the menu into the way back to the menu:
// the close is refused, the screen hidden and kept with all its state, and the menu
// shown, so the program never runs on with no screen visible. The registry puts one
// on every such screen it creates; it is a child of that screen.
class CloseToMenu : public QObject {
    Q_OBJECT
  public:
    CloseToMenu(ScreenSet& screens, QWidget& screen);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ScreenSet& screens_;
    QWidget& screen_;
};

}  // namespace cinematica
