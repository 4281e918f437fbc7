#include "frmDirecta.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "BarBinding.h"
#include "BoxBinding.h"
#include "ButtonBinding.h"
#include "Controls.h"
#include "DirectaSteps.h"
#include "QtNumberLocale.h"
#include "QtSurface.h"
#include "ScreenAccessibility.h"
#include "ScreenLayout.h"
#include "ScreenSet.h"
#include "VerticalBar.h"

namespace cinematica {

// The screen's widgets as its steps see them.
class DirectaBindings {
  public:
    ButtonBinding cmdIni, cmdHome, cmdSalir, cmdPinza;
    BarBinding vsCintura, vshombro, vscodo, vsmuneca;
    BoxBinding txtcintura, txthombro, txtcodo, txtmuneca, cx, cy, cz;
    QtNumberLocale locale;

    DirectaSteps::Controls controls() {
        return {cmdIni,     cmdHome,   cmdSalir, cmdPinza,  vsCintura, vshombro, vscodo, vsmuneca,
                txtcintura, txthombro, txtcodo,  txtmuneca, cx,        cy,       cz};
    }
};

frmDirecta::frmDirecta(ScreenSet& screens) : KinematicsScreen(directaLayout()) {
    setObjectName(layoutText(directaLayout().name));
    buildControls();

    // Bound after the controls are set up, so setting them up runs no step. Screen readers
    // hear the gripper base once the steps that set it have settled.
    const auto gripperBaseSet = [this] { announceGripperBase(*cx_, *cy_, *cz_); };
    bindings_.reset(new DirectaBindings{
        ButtonBinding(*cmdIni_), ButtonBinding(*cmdHome_), ButtonBinding(*cmdSalir_),
        ButtonBinding(*cmdPinza_), BarBinding(*vsCintura_), BarBinding(*vshombro_),
        BarBinding(*vscodo_), BarBinding(*vsmuneca_), BoxBinding(*txtcintura_),
        BoxBinding(*txthombro_), BoxBinding(*txtcodo_), BoxBinding(*txtmuneca_),
        BoxBinding(*cx_, gripperBaseSet), BoxBinding(*cy_, gripperBaseSet),
        BoxBinding(*cz_, gripperBaseSet), QtNumberLocale()});
    steps_ = std::make_unique<DirectaSteps>(screens.variables(), bindings_->locale, *this, screens,
                                            bindings_->controls());
    steps_->loadStep();
}

frmDirecta::~frmDirecta() = default;

void frmDirecta::buildControls() {
    const ScreenLayout& l = directaLayout();
    const auto button = [&](const char* name) {
        const ControlPlace& place = l.control(name);
        QPushButton* b =
            makeButton(this, layoutText(place.name), layoutText(place.text), placeOf(place));
        return b;
    };
    cmdIni_ = button("cmdIni");
    cmdHome_ = button("cmdHome");
    cmdSalir_ = button("cmdSalir");
    cmdPinza_ = button("cmdPinza");
    cmdAbrirSerial_ = button("cmdAbrirSerial");

    const auto label = [&](const char* name) {
        const ControlPlace& place = l.control(name);
        const Qt::Alignment alignment =
            place.alignment == TextAlignment::centre ? Qt::AlignHCenter : Qt::AlignRight;
        QLabel* made = makeLabel(this, layoutText(place.name), layoutText(place.text),
                                 placeOf(place), alignment, layoutText(place.toolTip));
        made->setFont(arialBold(place.pointSize));
        return made;
    };
    const auto box = [&](const char* name) {
        const ControlPlace& place = l.control(name);
        QLineEdit* b = makeReadout(this, layoutText(place.name), layoutText(place.text),
                                   placeOf(place), layoutText(place.accessibleName));
        b->setFont(arialBold(place.pointSize));
        return b;
    };
    const auto bar = [&](const char* name) {
        const ControlPlace& place = l.control(name);
        VerticalBar* b =
            makeBar(this, layoutText(place.name), placeOf(place), layoutText(place.accessibleName));
        b->setEnabled(place.enabled);
        return b;
    };

    vsCintura_ = bar("vsCintura");
    vshombro_ = bar("vshombro");
    vscodo_ = bar("vscodo");
    vsmuneca_ = bar("vsmuñeca");

    txtcintura_ = box("txtcintura");
    txthombro_ = box("txthombro");
    txtcodo_ = box("txtcodo");
    txtmuneca_ = box("txtmuñeca");
    cx_ = box("cx");
    cz_ = box("cz");
    cy_ = box("cy");

    for (const char* name : {"Label5", "Label1", "Label2", "Label3", "Label4", "Label9", "Label8",
                             "Label7", "Label6"}) {
        label(name);
    }

    // Only "&Procesar" is enabled until the screen is started; the serial port is never
    // opened, so its button stays disabled for good and has no click step.
    for (QPushButton* b : {cmdHome_, cmdSalir_, cmdPinza_, cmdAbrirSerial_}) {
        b->setEnabled(l.control(b->objectName().toStdString()).enabled);
    }

    setTabOrderOf(*this, l);
    cmdIni_->setFocus();

    // The bars' state before the load step: each spans -1 to 1 and stands at 1, the
    // elbow at -1. Nothing is bound to them yet, so this runs no joint step.
    for (VerticalBar* b : {vsCintura_, vshombro_, vscodo_, vsmuneca_}) {
        const BarSetup& setup = l.control(b->objectName().toStdString()).bar;
        b->setEnds(setup.top, setup.bottom);
        b->setBarValue(setup.value);
        b->setSteps(setup.arrowStep, setup.trackStep);
    }
}

void frmDirecta::Calcular(const float& tet0, const float& tet1, const float& tet2,
                          const float& tet3) {
    steps_->Calcular(tet0, tet1, tet2, tet3);
}

void frmDirecta::circulo(double x, double y, double z) {
    steps_->circulo(x, y, z);
}

}  // namespace cinematica
