/*
 * Builds the credits window from its layout table: the window's colours, three centred labels and
 * one button. The button's binding and the steps that act on it come last, once the widgets are
 * set up. Nothing is computed afterwards in this class; the steps take over.
 */
#include "frmCreditos.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ButtonBinding.h"
#include "Controls.h"
#include "CreditosSteps.h"
#include "ScreenLayout.h"
#include "ScreenSet.h"

namespace cinematica {

frmCreditos::frmCreditos(ScreenSet& screens) : FixedScreenWindow(creditosLayout()) {
    const ScreenLayout& layout = creditosLayout();
    setObjectName(layoutText(layout.name));

    // The labels are white on the window's dark blue.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(layout.backgroundColor));
    palette.setColor(QPalette::WindowText, colorFromBgr(layout.control("Label1").textColor));
    setPalette(palette);
    setAutoFillBackground(true);

    for (const char* name : {"Label1", "Label3", "Label4"}) {
        const ControlPlace& place = layout.control(name);
        QLabel* label = makeLabel(this, layoutText(place.name), layoutText(place.text),
                                  placeOf(place), Qt::AlignHCenter);
        label->setFont(arialBold(place.pointSize));
    }

    const ControlPlace& salir = layout.control("cmdSalir");
    QPushButton* cmdSalir =
        makeButton(this, layoutText(salir.name), layoutText(salir.text), placeOf(salir));
    cmdSalir->setFont(arialBold(salir.pointSize));
    // Starts from a copy of the button's own palette, so the roles not set here keep their
    // colours.
    QPalette buttonPalette = cmdSalir->palette();
    buttonPalette.setColor(QPalette::Button, colorFromBgr(salir.backgroundColor));
    // Black caption text is barely legible on navy; white reads like the labels.
    buttonPalette.setColor(QPalette::ButtonText, colorFromBgr(salir.textColor));
    cmdSalir->setPalette(buttonPalette);
    cmdSalir->setAutoFillBackground(true);
    cmdSalir->setFocus();

    // The steps are built from the dereferenced binding, so it has to exist first. Members are
    // destroyed in reverse order of declaration, so steps_ goes before cmdSalir_.
    cmdSalir_ = std::make_unique<ButtonBinding>(*cmdSalir);
    steps_ = std::make_unique<CreditosSteps>(screens, CreditosSteps::Controls{*cmdSalir_});
}

// Defined where both member types are complete, which unique_ptr needs to delete them.
frmCreditos::~frmCreditos() = default;

}  // namespace cinematica
