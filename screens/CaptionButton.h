#pragma once

#include <QPushButton>

namespace cinematica {

// A push button whose caption wraps onto further lines when it is wider than the
// button, as the screens' small fixed-size buttons need ("Cinematica Directa" on two
// lines). The access-key letter is underlined as usual.
//
// Return (and the keypad's Enter) presses the focused button, as Space does and as on
// the desktop the screens were laid out for; no button is a form default, so Return
// never presses a button that does not hold the focus.
class CaptionButton : public QPushButton {
    Q_OBJECT
  public:
    CaptionButton(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace cinematica
