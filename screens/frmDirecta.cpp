#include "frmDirecta.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "Controls.h"
#include "NumberReading.h"
#include "QtSurface.h"
#include "ScreenAccessibility.h"
#include "ScreenSet.h"
#include "Twips.h"
#include "Variables.h"
#include "VerticalBar.h"

namespace cinematica {

namespace {

// Joint texts are whole degrees in the user's number format.
QString wholeNumberText(int value) {
    return QLocale().toString(value);
}

// The boxes hold only the screen's own whole numbers. The shared number reading also
// takes the direction mark that Qt writes into the minus sign of right-to-left formats
// (Hebrew, Arabic, Persian...) but will not read back itself.
float numberOfText(const QString& text) {
    return static_cast<float>(readNumber(text).value_or(0.0));
}

}  // namespace

frmDirecta::frmDirecta(ScreenSet& screens)
    : KinematicsScreen(screens.variables(), QStringLiteral("Cinemática Directa"), 10125, 7275),
      screens_(screens),
      variables_(screens.variables()) {
    setObjectName(QStringLiteral("frmDirecta"));
    buildControls();
    loadStep();
}

frmDirecta::~frmDirecta() = default;

void frmDirecta::buildControls() {
    cmdIni_ = makeButton(this, QStringLiteral("cmdIni"), QStringLiteral("&Procesar"),
                         twipsRect(1440, 6315, 795, 375));
    cmdHome_ = makeButton(this, QStringLiteral("cmdHome"), QStringLiteral("&Home"),
                          twipsRect(480, 6315, 735, 375));
    cmdSalir_ = makeButton(this, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"),
                           twipsRect(2400, 6315, 735, 375));
    cmdPinza_ = makeButton(this, QStringLiteral("cmdPinza"), QString::fromUtf8(kCaptionCerrarPinza),
                           twipsRect(1440, 6765, 765, 540));
    cmdAbrirSerial_ = makeButton(this, QStringLiteral("cmdAbrirSerial"),
                                 QStringLiteral("Abrir Serial"), twipsRect(5040, 6720, 615, 375));

    const QFont font = arialBold(12);
    const auto label = [&](const char* name, const QString& caption, const QRect& place,
                           Qt::Alignment alignment, const char* toolTip) {
        QLabel* l = makeLabel(this, QString::fromUtf8(name), caption, place, alignment,
                              QString::fromUtf8(toolTip));
        l->setFont(font);
        return l;
    };
    const auto box = [&](const char* name, const QRect& place, const QString& accessibleName) {
        QLineEdit* b =
            makeReadout(this, QString::fromUtf8(name), QStringLiteral("0"), place, accessibleName);
        b->setFont(font);
        return b;
    };
    const auto bar = [&](const char* name, const QRect& place, const QString& accessibleName) {
        VerticalBar* b = makeBar(this, QString::fromUtf8(name), place, accessibleName);
        b->setEnabled(false);
        return b;
    };

    const QString cintura = QStringLiteral("cintura");
    const QString hombro = QStringLiteral("hombro");
    const QString codo = QStringLiteral("codo");
    const QString muneca = QStringLiteral("muñeca");

    vsCintura_ = bar("vsCintura", twipsRect(2355, 2280, 135, 615), cintura);
    vshombro_ = bar("vshombro", twipsRect(2355, 3000, 135, 615), hombro);
    vscodo_ = bar("vscodo", twipsRect(2355, 3720, 135, 615), codo);
    vsmuneca_ = bar("vsmuñeca", twipsRect(2355, 4560, 135, 615), muneca);

    txtcintura_ = box("txtcintura", twipsRect(1635, 2400, 615, 375), cintura);
    txthombro_ = box("txthombro", twipsRect(1635, 3120, 615, 375), hombro);
    txtcodo_ = box("txtcodo", twipsRect(1635, 3840, 615, 375), codo);
    txtmuneca_ = box("txtmuñeca", twipsRect(1635, 4680, 615, 375), muneca);
    cx_ = box("cx", twipsRect(3030, 5310, 615, 405), QStringLiteral("x"));
    cz_ = box("cz", twipsRect(5610, 1140, 615, 405), QStringLiteral("z"));
    cy_ = box("cy", twipsRect(8580, 5265, 615, 405), QStringLiteral("y"));

    const Qt::Alignment right = Qt::AlignRight;
    label("Label5", QStringLiteral("ángulos"), twipsRect(1110, 1755, 975, 375), right, "");
    label("Label1", cintura, twipsRect(555, 2400, 975, 375), right, "-45 a 45");
    label("Label2", hombro, twipsRect(555, 3240, 975, 375), right, "30 a 135");
    label("Label3", codo, twipsRect(555, 3840, 975, 375), right, "-130 a -40");
    label("Label4", muneca, twipsRect(555, 4680, 975, 375), right, "-45 a 60");
    label("Label9", QStringLiteral("COORDENADAS END EFFECTOR"), twipsRect(4080, 555, 3975, 375),
          Qt::AlignHCenter, "-45 a 45");
    label("Label8", QStringLiteral("x"), twipsRect(2715, 5310, 210, 375), right, "-45 a 45");
    label("Label7", QStringLiteral("z"), twipsRect(5280, 1140, 225, 375), right, "-45 a 45");
    label("Label6", QStringLiteral("y"), twipsRect(8220, 5265, 255, 375), right, "-45 a 45");

    // Only "&Procesar" is enabled until the screen is started; the serial port is never
    // opened, so its button stays disabled for good and has no click step.
    cmdHome_->setEnabled(false);
    cmdSalir_->setEnabled(false);
    cmdPinza_->setEnabled(false);
    cmdAbrirSerial_->setEnabled(false);

    QWidget* const focusOrder[] = {cmdIni_,   txtmuneca_, txtcodo_,  txthombro_, txtcintura_,
                                   cmdSalir_, vsCintura_, vshombro_, vscodo_,    vsmuneca_,
                                   cy_,       cz_,        cx_,       cmdHome_,   cmdAbrirSerial_,
                                   cmdPinza_};
    for (std::size_t i = 1; i < std::size(focusOrder); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }
    cmdIni_->setFocus();

    // The bars' state before the load step: each spans -1 to 1 and stands at 1, the
    // elbow at -1. The handlers are connected afterwards, so this runs no joint step.
    for (VerticalBar* b : {vsCintura_, vshombro_, vscodo_, vsmuneca_}) {
        b->setEnds(1, -1);
        b->setBarValue(1);
    }
    vscodo_->setBarValue(-1);
    vsCintura_->setSteps(1, 5);
    for (VerticalBar* b : {vshombro_, vscodo_, vsmuneca_}) {
        b->setSteps(1, 1);
    }

    connect(vsCintura_, &VerticalBar::barValueChanged, this,
            [this] { jointStep(*vsCintura_, *txtcintura_); });
    connect(vshombro_, &VerticalBar::barValueChanged, this,
            [this] { jointStep(*vshombro_, *txthombro_); });
    connect(vscodo_, &VerticalBar::barValueChanged, this,
            [this] { jointStep(*vscodo_, *txtcodo_); });
    connect(vsmuneca_, &VerticalBar::barValueChanged, this,
            [this] { jointStep(*vsmuneca_, *txtmuneca_); });
    connect(cmdIni_, &QPushButton::clicked, this, &frmDirecta::startStep);
    connect(cmdHome_, &QPushButton::clicked, this, &frmDirecta::homeStep);
    connect(cmdPinza_, &QPushButton::clicked, this, &frmDirecta::gripperStep);
    connect(cmdSalir_, &QPushButton::clicked, this, &frmDirecta::leaveStep);
}

void frmDirecta::Calcular(const float& tet0, const float& tet1, const float& tet2,
                          const float& tet3) {
    const GripperBaseReadout readout = scene().Calcular(tet0, tet1, tet2, tet3);
    cx_->setText(readout.cx);
    cy_->setText(readout.cy);
    cz_->setText(readout.cz);
    announceGripperBase(*cx_, *cy_, *cz_);
}

void frmDirecta::circulo(double x, double y, double z) {
    scene().circulo(x, y, z);
}

void frmDirecta::LeerBarras() {
    variables_.grados[0] = static_cast<float>(vsCintura_->barValue());
    variables_.grados[1] = static_cast<float>(vshombro_->barValue());
    variables_.grados[2] = static_cast<float>(vscodo_->barValue());
    variables_.grados[3] = static_cast<float>(vsmuneca_->barValue());
    variables_.convertPoseToRadians();
}

void frmDirecta::redraw() {
    surface().clear();
    frame();
    Calcular(variables_.teta0, variables_.teta1, variables_.teta2, variables_.teta3);
}

void frmDirecta::jointStep(VerticalBar& bar, QLineEdit& box) {
    surface().clear();
    frame();
    box.setText(wholeNumberText(bar.barValue()));
    LeerBarras();
    Calcular(variables_.teta0, variables_.teta1, variables_.teta2, variables_.teta3);
}

void frmDirecta::writeHomeTexts() {
    txtcintura_->setText(QString::number(kHomePose[0]));
    txthombro_->setText(QString::number(kHomePose[1]));
    txtcodo_->setText(QString::number(kHomePose[2]));
    txtmuneca_->setText(QString::number(kHomePose[3]));
}

void frmDirecta::moveBarsHome() {
    vsCintura_->setBarValue(kHomePose[0]);
    vshombro_->setBarValue(kHomePose[1]);
    vscodo_->setBarValue(kHomePose[2]);
    vsmuneca_->setBarValue(kHomePose[3]);
}

void frmDirecta::loadStep() {
    // Bottom end first, then top end; a value pulled into the new range runs its
    // joint step like any other change.
    vsCintura_->setBottomEnd(-45);
    vsCintura_->setTopEnd(45);
    vshombro_->setBottomEnd(45);
    vshombro_->setTopEnd(120);
    vscodo_->setBottomEnd(-100);
    vscodo_->setTopEnd(-20);
    vsmuneca_->setBottomEnd(-35);
    vsmuneca_->setTopEnd(50);

    writeHomeTexts();

    // Each assignment runs its bar's joint step at once; the last reads the whole pose.
    moveBarsHome();
}

void frmDirecta::startStep() {
    scene().setView();  // (-35, 35) at the top left, (35, -35) at the bottom right
    for (VerticalBar* b : {vsCintura_, vshombro_, vscodo_, vsmuneca_}) {
        b->setEnabled(true);
    }
    cmdIni_->setEnabled(false);
    cmdSalir_->setEnabled(false);
    cmdHome_->setEnabled(true);
    cmdPinza_->setEnabled(true);

    variables_.pinzaAbierta = -1;
    variables_.grados[0] = numberOfText(txtcintura_->text());
    variables_.grados[1] = numberOfText(txthombro_->text());
    variables_.grados[2] = numberOfText(txtcodo_->text());
    variables_.grados[3] = numberOfText(txtmuneca_->text());
    variables_.convertPoseToRadians();
    variables_.IniciarModelo();

    // The first picture goes onto the surface as it is, without clearing.
    frame();
    Calcular(variables_.teta0, variables_.teta1, variables_.teta2, variables_.teta3);
    cmdSalir_->setEnabled(true);
}

void frmDirecta::homeStep() {
    // First the pose as the shared state holds it (the inverse screen may have left it).
    variables_.convertPoseToRadians();
    redraw();

    // Each bar that is not already home runs its joint step here, one joint at a time.
    moveBarsHome();

    writeHomeTexts();
}

void frmDirecta::gripperStep() {
    setButtonCaption(*cmdPinza_, QString::fromStdString(variables_.AlternarPinza()));
    redraw();
}

void frmDirecta::leaveStep() {
    screens_.backToMenu(*this);
}

}  // namespace cinematica
