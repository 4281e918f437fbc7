#include "InversaSteps.h"

#include "AngleConversion.h"
#include "InverseSearch.h"
#include "Readout.h"
#include "TypedNumber.h"
#include "Variables.h"

namespace cinematica {

InversaSteps::InversaSteps(Variables& variables, const NumberLocale& locale, DrawingArea& area,
                           Navigation& navigation, const Controls& controls)
    : KinematicsSteps(ScreenName::inversa, variables, locale, area, navigation), c_(controls) {
    c_.vsX.onValueChanged([this] { barStep(c_.txtX, c_.vsX); });
    c_.vsY.onValueChanged([this] { barStep(c_.txtY, c_.vsY); });
    c_.vsZ.onValueChanged([this] { barStep(c_.txtZ, c_.vsZ); });
    c_.cmdIni.onClicked([this] { startStep(); });
    c_.cmdHome.onClicked([this] { homeStep(); });
    c_.cmdPinza.onClicked([this] { gripperStep(); });
    c_.cmdSalir.onClicked([this] { leaveStep(); });
}

void InversaSteps::writeJointAngles(const JointAnglesReadout& readout) {
    c_.txtcintura.setText(readout.cintura);
    c_.txthombro.setText(readout.hombro);
    c_.txtcodo.setText(readout.codo);
    c_.txtmuneca.setText(readout.muneca);
}

void InversaSteps::PonerLineas(const float& tet0, const float& tet1, const float& tet2,
                               const float& tet3) {
    writeJointAngles(scene().PonerLineas(tet0, tet1, tet2, tet3, locale_.symbols()));
}

void InversaSteps::PonerLineas(const double& tet0, const double& tet1, const double& tet2,
                               const double& tet3) {
    writeJointAngles(scene().PonerLineas(tet0, tet1, tet2, tet3, locale_.symbols()));
}

void InversaSteps::redraw(const float& tet0, const float& tet1, const float& tet2,
                          const float& tet3) {
    clearAndFrame();
    PonerLineas(tet0, tet1, tet2, tet3);
}

std::optional<std::array<float, 4>> InversaSteps::readJointBoxes() const {
    const auto cintura = readDegreesAsRadians(c_.txtcintura.text(), locale_);
    const auto hombro = readDegreesAsRadians(c_.txthombro.text(), locale_);
    const auto codo = readDegreesAsRadians(c_.txtcodo.text(), locale_);
    const auto muneca = readDegreesAsRadians(c_.txtmuneca.text(), locale_);
    if (!cintura || !hombro || !codo || !muneca) {
        return std::nullopt;
    }
    return std::array<float, 4>{*cintura, *hombro, *codo, *muneca};
}

void InversaSteps::calculo() {
    const auto x = readSingle(c_.txtX.text(), locale_);
    const auto y = readSingle(c_.txtY.text(), locale_);
    const auto z = readSingle(c_.txtZ.text(), locale_);
    // A target box without a number leaves the screen as it is.
    if (!x || !y || !z) {
        return;
    }
    const Solution solution = BuscarSolucion(*x, *y, *z);
    c_.lblSol.setCaption(solution.verdict());
    if (solution.found) {
        c_.lblSol.setTextColor(kGreen);
        clearAndFrame();
        PonerLineas(solution.teta0, solution.teta1, solution.teta2, solution.teta3);
    } else {
        // The drawing and the joint angles of the last pose found stay on screen.
        c_.lblSol.setTextColor(kRed);
    }
}

void InversaSteps::barStep(Box& box, const Bar& bar) {
    // The bar's own box takes its value, in the user's number format, before the search
    // reads all three boxes.
    box.setText(wholeText(bar.value(), locale_.symbols()));
    calculo();
}

void InversaSteps::setHomeTarget() {
    c_.txtX.setText("18");
    c_.txtY.setText("0");
    c_.txtZ.setText("12");
    // Each assignment that changes a bar runs its step before the next one.
    c_.vsX.setValue(18);
    c_.vsY.setValue(0);
    c_.vsZ.setValue(12);
}

void InversaSteps::startStep() {
    c_.vsX.setEnabled(true);
    c_.vsY.setEnabled(true);
    c_.vsZ.setEnabled(true);
    c_.cmdSalir.setEnabled(true);
    c_.cmdPinza.setEnabled(true);
    c_.cmdHome.setEnabled(true);
    scene().setView();  // the isometric view's corners, as on the forward screen
    frame();
    variables_.IniciarModelo();
    variables_.pinzaAbierta = -1;
    c_.cmdIni.setEnabled(false);
    setHomeTarget();
}

void InversaSteps::homeStep() {
    // Validated before anything changes: a joint box without a number leaves all as is.
    // The reading also makes sure each angle fits a float in degrees, as grados keeps it.
    const auto angles = readJointBoxes();
    if (!angles) {
        return;
    }
    Variables& v = variables_;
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

void InversaSteps::gripperStep() {
    // Read before the gripper toggles, so a box without a number leaves the gripper and
    // its caption as they were.
    const auto angles = readJointBoxes();
    if (!angles) {
        return;
    }
    c_.cmdPinza.setCaption(variables_.AlternarPinza());
    redraw((*angles)[0], (*angles)[1], (*angles)[2], (*angles)[3]);
}

void InversaSteps::leaveStep() {
    backToMenu();
}

}  // namespace cinematica
