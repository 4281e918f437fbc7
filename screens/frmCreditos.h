#pragma once

#include <QWidget>

namespace cinematica {

class Pantallas;

// The credits screen: who made the program, and a way back to the menu.
class frmCreditos : public QWidget {
    Q_OBJECT
  public:
    explicit frmCreditos(Pantallas& pantallas);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Pantallas& pantallas_;
    bool placed_ = false;
};

}  // namespace cinematica
