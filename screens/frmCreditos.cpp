#include "frmCreditos.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "Controls.h"
#include "ScreenSet.h"
#include "Twips.h"

namespace cinematica {

frmCreditos::frmCreditos(ScreenSet& screens)
    : FixedScreenWindow(QStringLiteral("Créditos"), 8205, 3195), screens_(screens) {
    setObjectName(QStringLiteral("frmCreditos"));

    const QColor darkBlue = colorFromBgr(kDarkBlue);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, darkBlue);
    palette.setColor(QPalette::WindowText, colorFromBgr(0xFFFFFF));
    setPalette(palette);
    setAutoFillBackground(true);

    const QFont font = arialBold(12);
    const auto label = [&](const char* name, const QString& caption, const QRect& place) {
        QLabel* l = makeLabel(this, QString::fromUtf8(name), caption, place, Qt::AlignHCenter);
        l->setFont(font);
        return l;
    };
    label("Label1", QStringLiteral("Proyecto Cinemática"), twipsRect(720, 240, 5655, 495));
    label("Label3", QStringLiteral("Cinemática directa e inversa del robot HX70"),
          twipsRect(960, 1440, 5655, 495));
    label("Label4", QStringLiteral("Desarrollado por : el equipo de Cinemática"),
          twipsRect(960, 2280, 5655, 495));

    QPushButton* cmdSalir =
        makeButton(this, QStringLiteral("cmdSalir"), QStringLiteral("Menu principal"),
                   twipsRect(6960, 2640, 855, 495));
    cmdSalir->setFont(arialBold(8.25));
    QPalette buttonPalette = cmdSalir->palette();
    buttonPalette.setColor(QPalette::Button, colorFromBgr(kNavyBlue));
    // Black caption text is barely legible on navy; white reads like the labels.
    buttonPalette.setColor(QPalette::ButtonText, colorFromBgr(0xFFFFFF));
    cmdSalir->setPalette(buttonPalette);
    cmdSalir->setAutoFillBackground(true);
    cmdSalir->setFocus();

    connect(cmdSalir, &QPushButton::clicked, this, [this] { screens_.backToMenu(*this); });
}

}  // namespace cinematica
