#include "ScreenSet.h"

#include <QCoreApplication>
#include <QWidget>

#include "CloseToMenu.h"
#include "frmCreditos.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

namespace cinematica {

ScreenSet::ScreenSet(Variables& variables) : variables_(variables) {}

// The screens go in the reverse order of their members; none is shown any more then.
ScreenSet::~ScreenSet() = default;

frmPrincipal& ScreenSet::principal() {
    if (!principal_) {
        principal_ = std::make_unique<frmPrincipal>(*this);
    }
    return *principal_;
}

frmCreditos& ScreenSet::creditos() {
    if (!creditos_) {
        creditos_ = std::make_unique<frmCreditos>(*this);
        new CloseToMenu(*this, *creditos_);
    }
    return *creditos_;
}

frmDirecta& ScreenSet::directa() {
    if (!directa_) {
        directa_ = std::make_unique<frmDirecta>(*this);
        new CloseToMenu(*this, *directa_);
    }
    return *directa_;
}

frmInversa& ScreenSet::inversa() {
    if (!inversa_) {
        inversa_ = std::make_unique<frmInversa>(*this);
        new CloseToMenu(*this, *inversa_);
    }
    return *inversa_;
}

QWidget& ScreenSet::screen(ScreenName name) {
    switch (name) {
        case ScreenName::creditos:
            return creditos();
        case ScreenName::directa:
            return directa();
        case ScreenName::inversa:
            return inversa();
        case ScreenName::principal:
            break;
    }
    return principal();
}

void ScreenSet::navigate(ScreenName from, ScreenName to) {
    navigate(screen(from), screen(to));
}

void ScreenSet::navigate(QWidget& from, QWidget& to) {
    // One screen at a time: the current one goes before the next one appears.
    from.hide();
    to.show();
    to.activateWindow();
}

void ScreenSet::backToMenu(QWidget& from) {
    navigate(from, principal());
}

void ScreenSet::endProgram() {
    // exit() rather than quit(): quit() first offers every window a close, and the
    // screens turn their close box into a way back to the menu.
    QCoreApplication::exit(0);
}

}  // namespace cinematica
