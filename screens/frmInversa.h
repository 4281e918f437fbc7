#pragma once

#include <QWidget>

namespace cinematica {

class Pantallas;

// PLACEHOLDER so the screen registry builds until the inverse-kinematics screen lands;
// it is replaced by the real screen at merge.
class frmInversa : public QWidget {
    Q_OBJECT
  public:
    explicit frmInversa(Pantallas& pantallas);
};

}  // namespace cinematica
