/*
 * Builds the menu window from its layout table: four buttons, the tab order and the first focus.
 * Then come the bindings, and from them the steps that act on the clicks. Closing the window takes
 * a path of its own, straight to the screen set.
 */
#include "frmPrincipal.h"

#include <QCloseEvent>
#include <QPushButton>

#include "Controls.h"
#include "PrincipalSteps.h"
#include "ScreenBindings.h"
#include "ScreenLayout.h"
#include "ScreenSet.h"

namespace cinematica {

frmPrincipal::frmPrincipal(ScreenSet& screens)
    : FixedScreenWindow(principalLayout()), screens_(screens) {
    const ScreenLayout& layout = principalLayout();
    setObjectName(layoutText(layout.name));

    const auto button = [&](const char* name) {
        const ControlPlace& place = layout.control(name);
        return makeButton(this, layoutText(place.name), layoutText(place.text), placeOf(place));
    };
    QPushButton* cmdCred = button("cmdCred");
    QPushButton* cmdDirecta = button("cmdDirecta");
    QPushButton* cmdInversa = button("cmdInversa");
    QPushButton* cmdSalir = button("cmdSalir");

    setTabOrderOf(*this, layout);
    cmdCred->setFocus();

    bindings_ = std::make_unique<ScreenBindings>();
    ScreenBindings& b = *bindings_;
    steps_ = std::make_unique<PrincipalSteps>(
        screens, PrincipalSteps::Controls{b.button(*cmdCred), b.button(*cmdDirecta),
                                          b.button(*cmdInversa), b.button(*cmdSalir)});
}

// The header only forward-declares the types behind the unique_ptr members; deleting them needs
// the full types included above.
frmPrincipal::~frmPrincipal() = default;

// Runs when the window is asked to close, without passing through steps_.
void frmPrincipal::closeEvent(QCloseEvent* event) {
    // Closing the menu ends the program, as "&Salir" does.
    event->accept();
    screens_.endProgram();
}

}  // namespace cinematica
