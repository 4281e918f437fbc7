#include "frmInversa.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "BarBinding.h"
#include "BoxBinding.h"
#include "ButtonBinding.h"
#include "Controls.h"
#include "InversaSteps.h"
#include "LabelBinding.h"
#include "QtNumberLocale.h"
#include "QtSurface.h"
#include "ScreenAccessibility.h"
#include "ScreenLayout.h"
#include "ScreenSet.h"
#include "VerticalBar.h"

namespace cinematica {

// The screen's widgets as its steps see them.
class InversaBindings {
  public:
    ButtonBinding cmdIni, cmdHome, cmdPinza, cmdSalir;
    BarBinding vsX, vsY, vsZ;
    BoxBinding txtX, txtY, txtZ, txtcintura, txthombro, txtcodo, txtmuneca;
    LabelBinding lblSol;
    QtNumberLocale locale;

    InversaSteps::Controls controls() {
        return {cmdIni, cmdHome, cmdPinza,   cmdSalir,  vsX,     vsY,       vsZ,   txtX,
                txtY,   txtZ,    txtcintura, txthombro, txtcodo, txtmuneca, lblSol};
    }
};

namespace {

// A text box the user types into, right-aligned, in Arial 12 bold.
QLineEdit* makeEntry(QWidget* parent, const ControlPlace& place) {
    auto* box = new QLineEdit(layoutText(place.text), parent);
    box->setObjectName(layoutText(place.name));
    box->setGeometry(placeOf(place));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(arialBold(place.pointSize));
    box->setAccessibleName(layoutText(place.accessibleName));
    return box;
}

}  // namespace

frmInversa::frmInversa(ScreenSet& screens) : KinematicsScreen(inversaLayout()) {
    setObjectName(layoutText(inversaLayout().name));
    buildControls();

    // Bound after the controls are set up, so setting them up runs no step.
    const auto verdictSet = [this] {
        // Screen readers read the verdict, not the label's first caption, also on the bars.
        announceVerdict(*lblSol_, {vsX_, vsY_, vsZ_});
    };
    bindings_.reset(new InversaBindings{
        ButtonBinding(*cmdIni_), ButtonBinding(*cmdHome_), ButtonBinding(*cmdPinza_),
        ButtonBinding(*cmdSalir_), BarBinding(*vsX_), BarBinding(*vsY_), BarBinding(*vsZ_),
        BoxBinding(*txtX_), BoxBinding(*txtY_), BoxBinding(*txtZ_), BoxBinding(*txtcintura_),
        BoxBinding(*txthombro_), BoxBinding(*txtcodo_), BoxBinding(*txtmuneca_),
        LabelBinding(*lblSol_, verdictSet), QtNumberLocale()});
    steps_ = std::make_unique<InversaSteps>(screens.variables(), bindings_->locale, *this, screens,
                                            bindings_->controls());
}

frmInversa::~frmInversa() = default;

void frmInversa::buildControls() {
    const ScreenLayout& l = inversaLayout();
    const auto button = [&](const char* name) {
        const ControlPlace& place = l.control(name);
        QPushButton* b =
            makeButton(this, layoutText(place.name), layoutText(place.text), placeOf(place));
        // Only "&Iniciar" is enabled until the screen is started; the serial port is
        // never opened, so its button stays disabled for good and has no click step.
        b->setEnabled(place.enabled);
        return b;
    };
    cmdIni_ = button("cmdIni");
    cmdHome_ = button("cmdHome");
    cmdPinza_ = button("cmdPinza");
    cmdSalir_ = button("cmdSalir");
    cmdAbrirSerial_ = button("cmdAbrirSerial");

    const auto bar = [&](const char* name) {
        const ControlPlace& place = l.control(name);
        VerticalBar* b =
            makeBar(this, layoutText(place.name), placeOf(place), layoutText(place.accessibleName));
        b->setEnds(place.bar.top, place.bar.bottom);
        b->setSteps(place.bar.arrowStep, place.bar.trackStep);
        b->setBarValue(place.bar.value);
        b->setEnabled(place.enabled);
        return b;
    };
    vsX_ = bar("vsX");
    vsY_ = bar("vsY");
    vsZ_ = bar("vsZ");

    const auto entry = [&](const char* name) { return makeEntry(this, l.control(name)); };
    txtX_ = entry("txtX");
    txtY_ = entry("txtY");
    txtZ_ = entry("txtZ");
    txtcintura_ = entry("txtcintura");
    txthombro_ = entry("txthombro");
    txtcodo_ = entry("txtcodo");
    txtmuneca_ = entry("txtmuñeca");

    const auto label = [&](const char* name) {
        const ControlPlace& place = l.control(name);
        const Qt::Alignment alignment =
            place.alignment == TextAlignment::centre ? Qt::AlignHCenter : Qt::AlignRight;
        QLabel* made = makeLabel(this, layoutText(place.name), layoutText(place.text),
                                 placeOf(place), alignment, layoutText(place.toolTip));
        made->setFont(arialBold(place.pointSize));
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
