// PLACEHOLDER until the inverse-kinematics screen lands; replaced at merge.
#include "frmInversa.h"

namespace cinematica {

frmInversa::frmInversa(Pantallas& /*pantallas*/) : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frmInversa"));
    setWindowTitle(QStringLiteral("Cinemática Inversa"));
}

}  // namespace cinematica
