// PLACEHOLDER until the inverse-kinematics screen lands; replaced at merge.
#include "frmInversa.h"

#include <QCloseEvent>

#include "Pantallas.h"

namespace cinematica {

frmInversa::frmInversa(Pantallas& pantallas) : QWidget(nullptr, Qt::Window), pantallas_(pantallas) {
    setObjectName(QStringLiteral("frmInversa"));
    setWindowTitle(QStringLiteral("Cinemática Inversa"));
}

void frmInversa::closeEvent(QCloseEvent* event) {
    event->ignore();
    pantallas_.backToMenu(*this);
}

}  // namespace cinematica
