#include "frmDirecta.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Controls.h"
#include "DirectaSteps.h"
#include "QtSurface.h"
#include "ScreenAccessibility.h"
#include "ScreenBindings.h"
#include "ScreenLayout.h"
#include "ScreenSet.h"
#include "VerticalBar.h"

namespace cinematica {

frmDirecta::frmDirecta(ScreenSet& screens) : KinematicsScreen(directaLayout()) {
    setObjectName(layoutText(directaLayout().name));
    buildControls();

    // Bound after the controls are set up, so setting them up runs no step. Screen readers
    // hear the gripper base once the steps that set it have settled.
    const auto gripperBaseSet = [this] { announceGripperBase(*cx_, *cy_, *cz_); };
    bindings_ = std::make_unique<ScreenBindings>();
    ScreenBindings& b = *bindings_;
    steps_ = std::make_unique<DirectaSteps>(
        screens.variables(), b.locale(), *this, screens,
        DirectaSteps::Controls{
            b.button(*cmdIni_), b.button(*cmdHome_), b.button(*cmdSalir_), b.button(*cmdPinza_),
            b.bar(*vsCintura_), b.bar(*vshombro_), b.bar(*vscodo_), b.bar(*vsmuneca_),
            b.box(*txtcintura_), b.box(*txthombro_), b.box(*txtcodo_), b.box(*txtmuneca_),
            b.box(*cx_, gripperBaseSet), b.box(*cy_, gripperBaseSet), b.box(*cz_, gripperBaseSet)});
    steps_->loadStep();
}

frmDirecta::~frmDirecta() = default;

void frmDirecta::buildControls() {
    const ScreenLayout& l = directaLayout();
    // Only "&Procesar" is enabled until the screen is started; the serial port is never
    // opened, so its button stays disabled for good and has no click step.
    cmdIni_ = makeButton(this, l.control("cmdIni"));
    cmdHome_ = makeButton(this, l.control("cmdHome"));
    cmdSalir_ = makeButton(this, l.control("cmdSalir"));
    cmdPinza_ = makeButton(this, l.control("cmdPinza"));
    makeButton(this, l.control("cmdAbrirSerial"));

    // The bars' state before the load step: each spans -1 to 1 and stands at 1, the
    // elbow at -1. Nothing is bound to them yet, so this runs no joint step.
    vsCintura_ = makeBar(this, l.control("vsCintura"));
    vshombro_ = makeBar(this, l.control("vshombro"));
    vscodo_ = makeBar(this, l.control("vscodo"));
    vsmuneca_ = makeBar(this, l.control("vsmuñeca"));

    txtcintura_ = makeBox(this, l.control("txtcintura"));
    txthombro_ = makeBox(this, l.control("txthombro"));
    txtcodo_ = makeBox(this, l.control("txtcodo"));
    txtmuneca_ = makeBox(this, l.control("txtmuñeca"));
    cx_ = makeBox(this, l.control("cx"));
    cz_ = makeBox(this, l.control("cz"));
    cy_ = makeBox(this, l.control("cy"));

    for (const char* name : {"Label5", "Label1", "Label2", "Label3", "Label4", "Label9", "Label8",
                             "Label7", "Label6"}) {
        makeLabel(this, l.control(name));
    }

    setTabOrderOf(*this, l);
    cmdIni_->setFocus();
}

void frmDirecta::Calcular(const float& tet0, const float& tet1, const float& tet2,
                          const float& tet3) {
    steps_->Calcular(tet0, tet1, tet2, tet3);
}

void frmDirecta::circulo(double x, double y, double z) {
    steps_->circulo(x, y, z);
}

}  // namespace cinematica
