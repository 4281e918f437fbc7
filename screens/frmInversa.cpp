#include "frmInversa.h"

#include <initializer_list>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "AngleConversion.h"
#include "Controls.h"
#include "InverseSearch.h"
#include "NumberReading.h"
#include "QtSurface.h"
#include "Readout.h"
#include "ScreenAccessibility.h"
#include "ScreenSet.h"
#include "Twips.h"
#include "Variables.h"
#include "VerticalBar.h"

namespace cinematica {

namespace {

void setTextColor(QWidget& widget, Color color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colorFromBgr(color));
    widget.setPalette(palette);
}

// A text box the user types into, right-aligned, in Arial 12 bold.
QLineEdit* makeEntry(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                     const QString& accessibleName) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(arialBold(12));
    box->setAccessibleName(accessibleName);
    return box;
}

}  // namespace

frmInversa::frmInversa(ScreenSet& screens)
    : KinematicsScreen(screens.variables(), QStringLiteral("Cinemática Inversa"), 11265, 7575),
      screens_(screens) {
    setObjectName(QStringLiteral("frmInversa"));
    buildControls();
}

frmInversa::~frmInversa() = default;

void frmInversa::buildControls() {
    cmdIni_ = makeButton(this, QStringLiteral("cmdIni"), QStringLiteral("&Iniciar"),
                         twipsRect(9000, 6960, 855, 375));
    cmdHome_ = makeButton(this, QStringLiteral("cmdHome"), QStringLiteral("&Home"),
                          twipsRect(8025, 6960, 735, 375));
    cmdPinza_ = makeButton(this, QStringLiteral("cmdPinza"), QString::fromUtf8(kCaptionCerrarPinza),
                           twipsRect(9060, 7455, 765, 540));
    cmdSalir_ = makeButton(this, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"),
                           twipsRect(10050, 6960, 735, 375));
    cmdAbrirSerial_ = makeButton(this, QStringLiteral("cmdAbrirSerial"),
                                 QStringLiteral("Abrir Serial"), twipsRect(5040, 7170, 615, 375));
    // Only "&Iniciar" is enabled until the screen is started; the serial port is never
    // opened, so its button stays disabled for good and has no click step.
    for (QPushButton* b : {cmdHome_, cmdPinza_, cmdSalir_, cmdAbrirSerial_}) {
        b->setEnabled(false);
    }

    const auto bar = [&](const char* name, const QRect& place, const QString& accessibleName,
                         int top, int bottom, int value) {
        VerticalBar* b = makeBar(this, QString::fromUtf8(name), place, accessibleName);
        b->setEnds(top, bottom);
        b->setSteps(1, 1);
        b->setBarValue(value);
        b->setEnabled(false);
        return b;
    };
    vsX_ = bar("vsX", twipsRect(8775, 5310, 135, 615), QStringLiteral("x"), 30, 0, 22);
    vsY_ = bar("vsY", twipsRect(3675, 5310, 135, 615), QStringLiteral("y"), 30, -30, 0);
    vsZ_ = bar("vsZ", twipsRect(5595, 1440, 135, 615), QStringLiteral("z"), 30, -30, 9);

    const auto entry = [&](const char* name, const QString& text, const QRect& place,
                           const QString& accessibleName) {
        return makeEntry(this, QString::fromUtf8(name), text, place, accessibleName);
    };
    const QString cintura = QStringLiteral("cintura");
    const QString hombro = QStringLiteral("hombro");
    const QString codo = QStringLiteral("codo");
    const QString muneca = QStringLiteral("muñeca");
    txtX_ =
        entry("txtX", QStringLiteral("22.1"), twipsRect(8055, 5430, 615, 405), QStringLiteral("x"));
    txtY_ =
        entry("txtY", QStringLiteral("0"), twipsRect(2955, 5430, 615, 405), QStringLiteral("y"));
    txtZ_ =
        entry("txtZ", QStringLiteral("9.2"), twipsRect(4875, 1560, 615, 405), QStringLiteral("z"));
    // The joint boxes start at the home pose, as plain whole numbers.
    const auto home = [](int joint) { return QString::number(kHomePose[joint]); };
    txtcintura_ = entry("txtcintura", home(0), twipsRect(1920, 720, 615, 375), cintura);
    txthombro_ = entry("txthombro", home(1), twipsRect(4080, 720, 615, 375), hombro);
    txtcodo_ = entry("txtcodo", home(2), twipsRect(6240, 720, 615, 375), codo);
    txtmuneca_ = entry("txtmuñeca", home(3), twipsRect(8535, 720, 615, 375), muneca);

    const auto label = [&](const char* name, const QString& caption, const QRect& place,
                           double pointSize, Qt::Alignment alignment, const char* toolTip) {
        QLabel* l = makeLabel(this, QString::fromUtf8(name), caption, place, alignment,
                              QString::fromUtf8(toolTip));
        l->setFont(arialBold(pointSize));
        // A caption wider than its label wraps at word boundaries ("Coordenadas end
        // effector" takes two lines).
        l->setWordWrap(true);
        return l;
    };
    const Qt::Alignment right = Qt::AlignRight;
    lblSol_ = label("lblSol", QStringLiteral("solucion"), twipsRect(6555, 5940, 3615, 330), 14.25,
                    Qt::AlignHCenter, "");
    setTextColor(*lblSol_, kWhite);
    label("Label9", QStringLiteral("Coordenadas end effector"), twipsRect(7275, 1470, 1695, 495),
          8.25, Qt::AlignHCenter, "-45 a 45");
    label("Label8", QStringLiteral("x"), twipsRect(7455, 5430, 405, 375), 12, right, "-45 a 45");
    label("Label6", QStringLiteral("y"), twipsRect(2355, 5430, 405, 375), 12, right, "-45 a 45");
    label("Label7", QStringLiteral("z"), twipsRect(4275, 1560, 405, 375), 12, right, "-45 a 45");
    label("Label5", QStringLiteral("Angulos"), twipsRect(4320, 120, 975, 375), 12, right, "");
    label("Label1", cintura, twipsRect(840, 720, 975, 375), 12, right, "-45 a 45");
    label("Label2", hombro, twipsRect(3000, 720, 975, 375), 12, right, "30 a 135");
    label("Label3", codo, twipsRect(5160, 720, 975, 375), 12, right, "-130 a -40");
    label("Label4", muneca, twipsRect(7440, 720, 975, 375), 12, right, "-45 a 60");

    // An empty box that no step uses; assistive technology reads it as a plain panel.
    MSComm1_ = new QFrame(this);
    MSComm1_->setObjectName(QStringLiteral("MSComm1"));
    MSComm1_->setGeometry(twipsRect(6240, 7050, 1080, 480));
    MSComm1_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    MSComm1_->setFocusPolicy(Qt::StrongFocus);
    MSComm1_->setAccessibleName(QStringLiteral("puerto serie (sin uso)"));

    QWidget* const focusOrder[] = {
        cmdIni_, txtmuneca_, txtcodo_,        txthombro_, txtcintura_, cmdSalir_, txtY_, txtZ_,
        txtX_,   cmdHome_,   cmdAbrirSerial_, MSComm1_,   vsX_,        vsY_,      vsZ_,  cmdPinza_};
    for (std::size_t i = 1; i < std::size(focusOrder); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }
    cmdIni_->setFocus();

    // Connected after the bars are set up, so setting them up runs no step.
    connect(vsX_, &VerticalBar::barValueChanged, this, [this](int v) { barStep(*txtX_, v); });
    connect(vsY_, &VerticalBar::barValueChanged, this, [this](int v) { barStep(*txtY_, v); });
    connect(vsZ_, &VerticalBar::barValueChanged, this, [this](int v) { barStep(*txtZ_, v); });
    connect(cmdIni_, &QPushButton::clicked, this, &frmInversa::startStep);
    connect(cmdHome_, &QPushButton::clicked, this, &frmInversa::homeStep);
    connect(cmdPinza_, &QPushButton::clicked, this, &frmInversa::gripperStep);
    connect(cmdSalir_, &QPushButton::clicked, this, &frmInversa::leaveStep);
}

void frmInversa::writeJointAngles(const JointAnglesReadout& readout) {
    txtcintura_->setText(readout.cintura);
    txthombro_->setText(readout.hombro);
    txtcodo_->setText(readout.codo);
    txtmuneca_->setText(readout.muneca);
}

void frmInversa::PonerLineas(const float& tet0, const float& tet1, const float& tet2,
                             const float& tet3) {
    writeJointAngles(scene().PonerLineas(tet0, tet1, tet2, tet3));
}

void frmInversa::PonerLineas(const double& tet0, const double& tet1, const double& tet2,
                             const double& tet3) {
    writeJointAngles(scene().PonerLineas(tet0, tet1, tet2, tet3));
}

void frmInversa::redraw(const float& tet0, const float& tet1, const float& tet2,
                        const float& tet3) {
    surface().clear();
    frame();
    PonerLineas(tet0, tet1, tet2, tet3);
}

std::optional<std::array<float, 4>> frmInversa::readJointBoxes() const {
    const auto cintura = readDegreesAsRadians(txtcintura_->text());
    const auto hombro = readDegreesAsRadians(txthombro_->text());
    const auto codo = readDegreesAsRadians(txtcodo_->text());
    const auto muneca = readDegreesAsRadians(txtmuneca_->text());
    if (!cintura || !hombro || !codo || !muneca) {
        return std::nullopt;
    }
    return std::array<float, 4>{*cintura, *hombro, *codo, *muneca};
}

void frmInversa::calculo() {
    const auto x = readSingle(txtX_->text());
    const auto y = readSingle(txtY_->text());
    const auto z = readSingle(txtZ_->text());
    // A target box without a number leaves the screen as it is.
    if (!x || !y || !z) {
        return;
    }
    const Solution solution = BuscarSolucion(*x, *y, *z);
    lblSol_->setText(QString::fromUtf8(solution.verdict()));
    // Screen readers read the verdict, not the label's first caption, also on the bars.
    announceVerdict(*lblSol_, {vsX_, vsY_, vsZ_});
    if (solution.found) {
        setTextColor(*lblSol_, kGreen);
        surface().clear();
        frame();
        PonerLineas(solution.teta0, solution.teta1, solution.teta2, solution.teta3);
    } else {
        // The drawing and the joint angles of the last pose found stay on screen.
        setTextColor(*lblSol_, kRed);
    }
}

void frmInversa::barStep(QLineEdit& box, int value) {
    // The bar's own box takes its value, in the user's number format, before the search
    // reads all three boxes.
    box.setText(wholeText(value));
    calculo();
}

void frmInversa::setHomeTarget() {
    txtX_->setText(QStringLiteral("18"));
    txtY_->setText(QStringLiteral("0"));
    txtZ_->setText(QStringLiteral("12"));
    // Each assignment that changes a bar runs its step before the next one.
    vsX_->setBarValue(18);
    vsY_->setBarValue(0);
    vsZ_->setBarValue(12);
}

void frmInversa::startStep() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{vsX_, vsY_, vsZ_, cmdSalir_, cmdPinza_, cmdHome_}) {
        control->setEnabled(true);
    }
    scene().setView();  // the isometric view's corners, as on the forward screen
    frame();
    Variables& variables = screens_.variables();
    variables.IniciarModelo();
    variables.pinzaAbierta = -1;
    cmdIni_->setEnabled(false);
    setHomeTarget();
}

void frmInversa::homeStep() {
    // Validated before anything changes: a joint box without a number leaves all as is.
    // The reading also makes sure each angle fits a float in degrees, as grados keeps it.
    const auto angles = readJointBoxes();
    if (!angles) {
        return;
    }
    Variables& v = screens_.variables();
    v.teta0 = (*angles)[0];
    v.teta1 = (*angles)[1];
    v.teta2 = (*angles)[2];
    v.teta3 = (*angles)[3];
    v.grados[0] = radiansToDegrees(v.teta0);
    v.grados[1] = radiansToDegrees(v.teta1);
    v.grados[2] = radiansToDegrees(v.teta2);
    v.grados[3] = radiansToDegrees(v.teta3);
    v.teta0 = degreesToRadians(kHomePose[0]);
    v.teta1 = degreesToRadians(kHomePose[1]);
    v.teta2 = degreesToRadians(kHomePose[2]);
    v.teta3 = degreesToRadians(kHomePose[3]);
    setHomeTarget();
    // After the cascade's drawings, so the home pose is what stays on screen.
    redraw(v.teta0, v.teta1, v.teta2, v.teta3);
}

void frmInversa::gripperStep() {
    // Read before the gripper toggles, so a box without a number leaves the gripper and
    // its caption as they were.
    const auto angles = readJointBoxes();
    if (!angles) {
        return;
    }
    const std::string caption = screens_.variables().AlternarPinza();
    setButtonCaption(*cmdPinza_, QString::fromStdString(caption));
    redraw((*angles)[0], (*angles)[1], (*angles)[2], (*angles)[3]);
}

void frmInversa::leaveStep() {
    screens_.backToMenu(*this);
}

}  // namespace cinematica
