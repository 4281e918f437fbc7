#include "frmPrincipal.h"

#include <QCloseEvent>
#include <QPushButton>

#include "Controls.h"
#include "ScreenSet.h"
#include "Twips.h"
#include "frmCreditos.h"
#include "frmDirecta.h"
#include "frmInversa.h"

namespace cinematica {

frmPrincipal::frmPrincipal(ScreenSet& screens)
    : FixedScreenWindow(QStringLiteral("Menu Principal"), 4680, 3195), screens_(screens) {
    setObjectName(QStringLiteral("frmPrincipal"));

    QPushButton* cmdCred = makeButton(this, QStringLiteral("cmdCred"), QStringLiteral("Créditos"),
                                      twipsRect(600, 1200, 855, 495));
    QPushButton* cmdDirecta =
        makeButton(this, QStringLiteral("cmdDirecta"), QStringLiteral("Cinematica Directa"),
                   twipsRect(1920, 840, 975, 495));
    QPushButton* cmdInversa =
        makeButton(this, QStringLiteral("cmdInversa"), QStringLiteral("Cinematica Inversa"),
                   twipsRect(1920, 1680, 975, 495));
    QPushButton* cmdSalir = makeButton(this, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"),
                                       twipsRect(3360, 1200, 855, 495));

    setTabOrder(cmdCred, cmdDirecta);
    setTabOrder(cmdDirecta, cmdInversa);
    setTabOrder(cmdInversa, cmdSalir);
    cmdCred->setFocus();

    connect(cmdCred, &QPushButton::clicked, this,
            [this] { screens_.navigate(*this, screens_.creditos()); });
    connect(cmdDirecta, &QPushButton::clicked, this,
            [this] { screens_.navigate(*this, screens_.directa()); });
    connect(cmdInversa, &QPushButton::clicked, this,
            [this] { screens_.navigate(*this, screens_.inversa()); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { screens_.endProgram(); });
}

void frmPrincipal::closeEvent(QCloseEvent* event) {
    // Closing the menu ends the program, as "&Salir" does.
    event->accept();
    screens_.endProgram();
}

}  // namespace cinematica
