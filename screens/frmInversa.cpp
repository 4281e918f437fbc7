#include "frmInversa.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "Controls.h"
#include "InversaSteps.h"
#include "LabelBinding.h"
#include "QtSurface.h"
#include "ScreenAccessibility.h"
#include "ScreenBindings.h"
#include "ScreenLayout.h"
#include "ScreenSet.h"
#include "VerticalBar.h"

namespace cinematica {

frmInversa::frmInversa(ScreenSet& screens) : KinematicsScreen(inversaLayout()) {
    setObjectName(layoutText(inversaLayout().name));
    buildControls();

    // Bound after the controls are set up, so setting them up runs no step.
    const auto verdictSet = [this] {
        // Screen readers read the verdict, not the label's first caption, also on the bars.
        announceVerdict(*lblSol_, {vsX_, vsY_, vsZ_});
    };
    bindings_ = std::make_unique<ScreenBindings>();
    ScreenBindings& b = *bindings_;
    steps_ = std::make_unique<InversaSteps>(
        screens.variables(), b.locale(), *this, screens,
        InversaSteps::Controls{b.button(*cmdIni_), b.button(*cmdHome_), b.button(*cmdPinza_),
                               b.button(*cmdSalir_), b.bar(*vsX_), b.bar(*vsY_), b.bar(*vsZ_),
                               b.box(*txtX_), b.box(*txtY_), b.box(*txtZ_), b.box(*txtcintura_),
                               b.box(*txthombro_), b.box(*txtcodo_), b.box(*txtmuneca_),
                               b.label(*lblSol_, verdictSet)});
}

frmInversa::~frmInversa() = default;

void frmInversa::buildControls() {
    const ScreenLayout& l = inversaLayout();
    // Only "&Iniciar" is enabled until the screen is started; the serial port is never
    // opened, so its button stays disabled for good and has no click step.
    cmdIni_ = makeButton(this, l.control("cmdIni"));
    cmdHome_ = makeButton(this, l.control("cmdHome"));
    cmdPinza_ = makeButton(this, l.control("cmdPinza"));
    cmdSalir_ = makeButton(this, l.control("cmdSalir"));
    makeButton(this, l.control("cmdAbrirSerial"));

    vsX_ = makeBar(this, l.control("vsX"));
    vsY_ = makeBar(this, l.control("vsY"));
    vsZ_ = makeBar(this, l.control("vsZ"));

    txtX_ = makeBox(this, l.control("txtX"));
    txtY_ = makeBox(this, l.control("txtY"));
    txtZ_ = makeBox(this, l.control("txtZ"));
    txtcintura_ = makeBox(this, l.control("txtcintura"));
    txthombro_ = makeBox(this, l.control("txthombro"));
    txtcodo_ = makeBox(this, l.control("txtcodo"));
    txtmuneca_ = makeBox(this, l.control("txtmuñeca"));

    const auto label = [&](const char* name) {
        QLabel* made = makeLabel(this, l.control(name));
        // A caption wider than its label wraps at word boundaries ("Coordenadas end
        // effector" takes two lines).
        made->setWordWrap(true);
        return made;
    };
    lblSol_ = label("lblSol");
    LabelBinding(*lblSol_).setTextColor(l.control("lblSol").textColor);
    for (const char* name : {"Label9", "Label8", "Label6", "Label7", "Label5", "Label1", "Label2",
                             "Label3", "Label4"}) {
        label(name);
    }

    // An empty box that no step uses; assistive technology reads it as a plain panel.
    MSComm1_ = new QFrame(this);
    MSComm1_->setObjectName(QStringLiteral("MSComm1"));
    MSComm1_->setGeometry(placeOf(l.control("MSComm1")));
    MSComm1_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    MSComm1_->setFocusPolicy(Qt::StrongFocus);
    MSComm1_->setAccessibleName(layoutText(l.control("MSComm1").accessibleName));

    setTabOrderOf(*this, l);
    cmdIni_->setFocus();
}

void frmInversa::calculo() {
    steps_->calculo();
}

void frmInversa::PonerLineas(const float& tet0, const float& tet1, const float& tet2,
                             const float& tet3) {
    steps_->PonerLineas(tet0, tet1, tet2, tet3);
}

void frmInversa::PonerLineas(const double& tet0, const double& tet1, const double& tet2,
                             const double& tet3) {
    steps_->PonerLineas(tet0, tet1, tet2, tet3);
}

}  // namespace cinematica
