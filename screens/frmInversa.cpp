#include "frmInversa.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "AngleConversion.h"
#include "ArmScene.h"
#include "InverseSearch.h"
#include "NumberReading.h"
#include "Pantallas.h"
#include "QtSurface.h"
#include "Readout.h"
#include "Variables.h"
#include "VerticalBar.h"

namespace cinematica {

namespace {

// Places and sizes are laid out in twips; the screen maps 15 twips to one logical pixel.
constexpr int kTwipsPerPixel = 15;

QRect twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

QColor fromBgr(Color color) {
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

QFont arialBold(qreal pointSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

void setTextColor(QWidget& widget, Color color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, fromBgr(color));
    widget.setPalette(palette);
}

template <class W>
W* place(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setAccessibleName(name);
    widget->setGeometry(geometry);
    return widget;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QRect& geometry, bool enabled) {
    auto* b = place<QPushButton>(parent, name, geometry);
    b->setText(caption);
    b->setEnabled(enabled);
    return b;
}

VerticalBar* bar(QWidget* parent, const QString& name, const QRect& geometry, int top, int bottom,
                 int value) {
    auto* b = place<VerticalBar>(parent, name, geometry);
    b->setEnds(top, bottom);
    b->setSteps(1, 1);
    b->setBarValue(value);
    // Bars take the keyboard focus in the screen's focus order like every other control.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setEnabled(false);
    return b;
}

QLineEdit* box(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* e = place<QLineEdit>(parent, name, geometry);
    e->setText(text);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFont(arialBold(12));
    return e;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
              qreal pointSize, Qt::Alignment horizontal, const QString& toolTip = {}) {
    auto* l = place<QLabel>(parent, name, geometry);
    l->setText(caption);
    // Captions sit at the top of their label and wrap at word boundaries when they are
    // wider than it ("Coordenadas end effector" takes two lines).
    l->setAlignment(horizontal | Qt::AlignTop);
    l->setWordWrap(true);
    l->setFont(arialBold(pointSize));
    l->setToolTip(toolTip);
    return l;
}

}  // namespace

frmInversa::frmInversa(Pantallas& pantallas) : pantallas_(pantallas) {
    setWindowTitle(QStringLiteral("Cinemática Inversa"));

    // Created first so that every control lies on top of it.
    drawingArea_ = new QtSurface(this);
    drawingArea_->setObjectName(QStringLiteral("superficie"));
    drawingArea_->setAccessibleName(QStringLiteral("dibujo del brazo"));
    target_ = drawingArea_;

    cmdIni_ = button(this, QStringLiteral("cmdIni"), QStringLiteral("&Iniciar"),
                     twips(9000, 6960, 855, 375), true);
    cmdHome_ = button(this, QStringLiteral("cmdHome"), QStringLiteral("&Home"),
                      twips(8025, 6960, 735, 375), false);
    cmdPinza_ = button(this, QStringLiteral("cmdPinza"), QString::fromUtf8(kCaptionCerrarPinza),
                       twips(9060, 7455, 765, 540), false);
    cmdSalir_ = button(this, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"),
                       twips(10050, 6960, 735, 375), false);
    cmdAbrirSerial_ = button(this, QStringLiteral("cmdAbrirSerial"), QStringLiteral("Abrir Serial"),
                             twips(5040, 7170, 615, 375), false);

    vsX_ = bar(this, QStringLiteral("vsX"), twips(8775, 5310, 135, 615), 30, 0, 22);
    vsY_ = bar(this, QStringLiteral("vsY"), twips(3675, 5310, 135, 615), 30, -30, 0);
    vsZ_ = bar(this, QStringLiteral("vsZ"), twips(5595, 1440, 135, 615), 30, -30, 9);

    txtX_ = box(this, QStringLiteral("txtX"), QStringLiteral("22.1"), twips(8055, 5430, 615, 405));
    txtY_ = box(this, QStringLiteral("txtY"), QStringLiteral("0"), twips(2955, 5430, 615, 405));
    txtZ_ = box(this, QStringLiteral("txtZ"), QStringLiteral("9.2"), twips(4875, 1560, 615, 405));
    txtcintura_ =
        box(this, QStringLiteral("txtcintura"), QStringLiteral("0"), twips(1920, 720, 615, 375));
    txthombro_ =
        box(this, QStringLiteral("txthombro"), QStringLiteral("90"), twips(4080, 720, 615, 375));
    txtcodo_ =
        box(this, QStringLiteral("txtcodo"), QStringLiteral("-90"), twips(6240, 720, 615, 375));
    txtmuneca_ =
        box(this, QStringLiteral("txtmuñeca"), QStringLiteral("0"), twips(8535, 720, 615, 375));

    lblSol_ = label(this, QStringLiteral("lblSol"), QStringLiteral("solucion"),
                    twips(6555, 5940, 3615, 330), 14.25, Qt::AlignHCenter);
    setTextColor(*lblSol_, kWhite);
    const QString range4545 = QStringLiteral("-45 a 45");
    label(this, QStringLiteral("Label9"), QStringLiteral("Coordenadas end effector"),
          twips(7275, 1470, 1695, 495), 8.25, Qt::AlignHCenter, range4545);
    label(this, QStringLiteral("Label8"), QStringLiteral("x"), twips(7455, 5430, 405, 375), 12,
          Qt::AlignRight, range4545);
    label(this, QStringLiteral("Label6"), QStringLiteral("y"), twips(2355, 5430, 405, 375), 12,
          Qt::AlignRight, range4545);
    label(this, QStringLiteral("Label7"), QStringLiteral("z"), twips(4275, 1560, 405, 375), 12,
          Qt::AlignRight, range4545);
    label(this, QStringLiteral("Label5"), QStringLiteral("Angulos"), twips(4320, 120, 975, 375), 12,
          Qt::AlignRight);
    label(this, QStringLiteral("Label1"), QStringLiteral("cintura"), twips(840, 720, 975, 375), 12,
          Qt::AlignRight, range4545);
    label(this, QStringLiteral("Label2"), QStringLiteral("hombro"), twips(3000, 720, 975, 375), 12,
          Qt::AlignRight, QStringLiteral("30 a 135"));
    label(this, QStringLiteral("Label3"), QStringLiteral("codo"), twips(5160, 720, 975, 375), 12,
          Qt::AlignRight, QStringLiteral("-130 a -40"));
    label(this, QStringLiteral("Label4"), QStringLiteral("muñeca"), twips(7440, 720, 975, 375), 12,
          Qt::AlignRight, QStringLiteral("-45 a 60"));

    // An empty box that no step uses.
    MSComm1_ = place<QFrame>(this, QStringLiteral("MSComm1"), twips(6240, 7050, 1080, 480));
    MSComm1_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    MSComm1_->setFocusPolicy(Qt::StrongFocus);

    QWidget* const focusOrder[] = {
        cmdIni_, txtmuneca_, txtcodo_,        txthombro_, txtcintura_, cmdSalir_, txtY_, txtZ_,
        txtX_,   cmdHome_,   cmdAbrirSerial_, MSComm1_,   vsX_,        vsY_,      vsZ_,  cmdPinza_};
    for (std::size_t i = 1; i < std::size(focusOrder); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }
    cmdIni_->setFocus();

    connect(vsX_, &VerticalBar::barValueChanged, this, [this](int v) { onBarChanged(*txtX_, v); });
    connect(vsY_, &VerticalBar::barValueChanged, this, [this](int v) { onBarChanged(*txtY_, v); });
    connect(vsZ_, &VerticalBar::barValueChanged, this, [this](int v) { onBarChanged(*txtZ_, v); });
    connect(cmdIni_, &QPushButton::clicked, this, &frmInversa::onIniciar);
    connect(cmdHome_, &QPushButton::clicked, this, &frmInversa::onHome);
    connect(cmdPinza_, &QPushButton::clicked, this, &frmInversa::onPinza);
    connect(cmdSalir_, &QPushButton::clicked, this, &frmInversa::onSalir);
    // cmdAbrirSerial stays disabled and its click does nothing.

    // Restored, the client area is 11265 x 7575 twips, centred on the screen; the
    // screen opens maximised.
    const QRect client = twips(0, 0, 11265, 7575);
    resize(client.size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(client.width() / 2, client.height() / 2));
    }
    setWindowState(Qt::WindowMaximized);
}

frmInversa::~frmInversa() = default;

void frmInversa::closeEvent(QCloseEvent* event) {
    // The close box leads back to the menu like "&Salir": the screen is kept, hidden,
    // and the program never goes on without a screen shown.
    event->ignore();
    pantallas_.backToMenu(*this);
}

void frmInversa::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    drawingArea_->setGeometry(rect());
}

ArmScene frmInversa::scene() {
    return ArmScene(pantallas_.variables(), *target_);
}

void frmInversa::writeJointAngles(const JointAnglesReadout& readout) {
    txtcintura_->setText(readout.cintura);
    txthombro_->setText(readout.hombro);
    txtcodo_->setText(readout.codo);
    txtmuneca_->setText(readout.muneca);
}

void frmInversa::redrawArm(const float& tet0, const float& tet1, const float& tet2,
                           const float& tet3) {
    ArmScene arm = scene();
    target_->clear();
    arm.frame();
    writeJointAngles(arm.PonerLineas(tet0, tet1, tet2, tet3));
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
    lblSol_->setText(QString::fromUtf8(solution.veredicto()));
    if (solution.found) {
        setTextColor(*lblSol_, kGreen);
        ArmScene arm = scene();
        target_->clear();
        arm.frame();
        writeJointAngles(
            arm.PonerLineas(solution.teta0, solution.teta1, solution.teta2, solution.teta3));
    } else {
        // The drawing and the joint angles of the last pose found stay on screen.
        setTextColor(*lblSol_, kRed);
    }
}

void frmInversa::onBarChanged(QLineEdit& box, int value) {
    // The bar's own box takes its value, in the user's number format, before the search
    // reads all three boxes.
    box.setText(wholeText(value));
    calculo();
}

void frmInversa::setHomeTargets() {
    txtX_->setText(QStringLiteral("18"));
    txtY_->setText(QStringLiteral("0"));
    txtZ_->setText(QStringLiteral("12"));
    // Each assignment that changes a bar runs its change handler before the next one.
    vsX_->setBarValue(18);
    vsY_->setBarValue(0);
    vsZ_->setBarValue(12);
}

void frmInversa::onIniciar() {
    for (QWidget* control : {static_cast<QWidget*>(vsX_), static_cast<QWidget*>(vsY_),
                             static_cast<QWidget*>(vsZ_), static_cast<QWidget*>(cmdSalir_),
                             static_cast<QWidget*>(cmdPinza_), static_cast<QWidget*>(cmdHome_)}) {
        control->setEnabled(true);
    }
    target_->setView({-35, 35}, {35, -35});
    scene().frame();
    Variables& variables = pantallas_.variables();
    variables.IniciarModelo();
    variables.pinzaAbierta = -1;
    cmdIni_->setEnabled(false);
    setHomeTargets();
}

void frmInversa::onHome() {
    // Validated before anything changes: a joint box without a number leaves all as is.
    const auto angles = readJointBoxes();
    if (!angles) {
        return;
    }
    // grados keeps the typed pose in degrees; an angle too large for that leaves all as is.
    for (const float radians : *angles) {
        if (!toSingle(radians * 180.0 / kPi)) {
            return;
        }
    }
    Variables& v = pantallas_.variables();
    v.teta0 = (*angles)[0];
    v.teta1 = (*angles)[1];
    v.teta2 = (*angles)[2];
    v.teta3 = (*angles)[3];
    v.grados[0] = radiansToDegrees(v.teta0);
    v.grados[1] = radiansToDegrees(v.teta1);
    v.grados[2] = radiansToDegrees(v.teta2);
    v.grados[3] = radiansToDegrees(v.teta3);
    v.teta0 = degreesToRadians(0);
    v.teta1 = degreesToRadians(90);
    v.teta2 = degreesToRadians(-90);
    v.teta3 = degreesToRadians(0);
    setHomeTargets();
    // After the cascade's drawings, so the home pose is what stays on screen.
    redrawArm(v.teta0, v.teta1, v.teta2, v.teta3);
}

void frmInversa::onPinza() {
    // Read before the gripper toggles, so a box without a number leaves the gripper and
    // its caption as they were.
    const auto angles = readJointBoxes();
    if (!angles) {
        return;
    }
    const std::string caption = pantallas_.variables().AlternarPinza();
    cmdPinza_->setText(QString::fromStdString(caption));
    redrawArm((*angles)[0], (*angles)[1], (*angles)[2], (*angles)[3]);
}

void frmInversa::onSalir() {
    pantallas_.backToMenu(*this);
}

}  // namespace cinematica
