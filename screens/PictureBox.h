#pragma once

#include <QFrame>

namespace cinematica {

// A plain, empty picture box: a sunken panel that shows nothing and runs nothing.
// Assistive technology reads it as a panel (ScreenAccessibility), not as a frame.
class PictureBox : public QFrame {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent);
};

}  // namespace cinematica
