#pragma once

#include <QPushButton>

namespace cinematica {

// A push button whose caption wraps onto further lines when it is wider than the
// button, as the screens' small fixed-size buttons need ("Cinematica Directa" on two
// lines). The access-key letter is underlined as usual.
class CaptionButton : public QPushButton {
    Q_OBJECT
  public:
    CaptionButton(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace cinematica
