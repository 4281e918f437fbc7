#include "frmPrincipal.h"

#include <QCloseEvent>
#include <QPushButton>

#include "ButtonBinding.h"
#include "Controls.h"
#include "PrincipalSteps.h"
#include "ScreenLayout.h"
#include "ScreenSet.h"

namespace cinematica {

// The menu's buttons as its steps see them.
class PrincipalBindings {
  public:
    ButtonBinding cmdCred, cmdDirecta, cmdInversa, cmdSalir;
};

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

    bindings_.reset(new PrincipalBindings{ButtonBinding(*cmdCred), ButtonBinding(*cmdDirecta),
                                          ButtonBinding(*cmdInversa), ButtonBinding(*cmdSalir)});
    steps_ = std::make_unique<PrincipalSteps>(
        screens, PrincipalSteps::Controls{bindings_->cmdCred, bindings_->cmdDirecta,
                                          bindings_->cmdInversa, bindings_->cmdSalir});
}

frmPrincipal::~frmPrincipal() = default;

void frmPrincipal::closeEvent(QCloseEvent* event) {
    // Closing the menu ends the program, as "&Salir" does.
    event->accept();
    screens_.endProgram();
}

}  // namespace cinematica
