#include "DirectaSteps.h"

#include <string>

#include "Readout.h"
#include "TypedNumber.h"
#include "Variables.h"

namespace cinematica {

namespace {

// The boxes hold only the screen's own whole numbers, in the user's number format.
float numberOfText(const std::string& text, const NumberLocale& locale) {
    return static_cast<float>(readNumber(text, locale).value_or(0.0));
}

}  // namespace

DirectaSteps::DirectaSteps(Variables& variables, const NumberLocale& locale, DrawingArea& area,
                           Navigation& navigation, const Controls& controls)
    : KinematicsSteps(ScreenName::directa, variables, locale, area, navigation), c_(controls) {
    c_.vsCintura.onValueChanged([this] { jointStep(c_.vsCintura, c_.txtcintura); });
    c_.vshombro.onValueChanged([this] { jointStep(c_.vshombro, c_.txthombro); });
    c_.vscodo.onValueChanged([this] { jointStep(c_.vscodo, c_.txtcodo); });
    c_.vsmuneca.onValueChanged([this] { jointStep(c_.vsmuneca, c_.txtmuneca); });
    c_.cmdIni.onClicked([this] { startStep(); });
    c_.cmdHome.onClicked([this] { homeStep(); });
    c_.cmdPinza.onClicked([this] { gripperStep(); });
    c_.cmdSalir.onClicked([this] { leaveStep(); });
}

void DirectaSteps::Calcular(const float& tet0, const float& tet1, const float& tet2,
                            const float& tet3) {
    const GripperBaseReadout readout = scene().Calcular(tet0, tet1, tet2, tet3, locale_.symbols());
    c_.cx.setText(readout.cx);
    c_.cy.setText(readout.cy);
    c_.cz.setText(readout.cz);
}

void DirectaSteps::LeerBarras() {
    variables_.grados[0] = static_cast<float>(c_.vsCintura.value());
    variables_.grados[1] = static_cast<float>(c_.vshombro.value());
    variables_.grados[2] = static_cast<float>(c_.vscodo.value());
    variables_.grados[3] = static_cast<float>(c_.vsmuneca.value());
    variables_.convertPoseToRadians();
}

void DirectaSteps::redraw() {
    clearAndFrame();
    Calcular(variables_.teta0, variables_.teta1, variables_.teta2, variables_.teta3);
}

void DirectaSteps::jointStep(const Bar& bar, Box& box) {
    clearAndFrame();
    box.setText(wholeText(bar.value(), locale_.symbols()));
    LeerBarras();
    Calcular(variables_.teta0, variables_.teta1, variables_.teta2, variables_.teta3);
}

void DirectaSteps::writeHomeTexts() {
    c_.txtcintura.setText(std::to_string(kHomePose[0]));
    c_.txthombro.setText(std::to_string(kHomePose[1]));
    c_.txtcodo.setText(std::to_string(kHomePose[2]));
    c_.txtmuneca.setText(std::to_string(kHomePose[3]));
}

void DirectaSteps::moveBarsHome() {
    c_.vsCintura.setValue(kHomePose[0]);
    c_.vshombro.setValue(kHomePose[1]);
    c_.vscodo.setValue(kHomePose[2]);
    c_.vsmuneca.setValue(kHomePose[3]);
}

void DirectaSteps::loadStep() {
    // Bottom end first, then top end; a value pulled into the new range runs its
    // joint step like any other change.
    c_.vsCintura.setBottomEnd(-45);
    c_.vsCintura.setTopEnd(45);
    c_.vshombro.setBottomEnd(45);
    c_.vshombro.setTopEnd(120);
    c_.vscodo.setBottomEnd(-100);
    c_.vscodo.setTopEnd(-20);
    c_.vsmuneca.setBottomEnd(-35);
    c_.vsmuneca.setTopEnd(50);

    writeHomeTexts();

    // Each assignment runs its bar's joint step at once; the last reads the whole pose.
    moveBarsHome();
}

void DirectaSteps::startStep() {
    scene().setView();  // (-35, 35) at the top left, (35, -35) at the bottom right
    c_.vsCintura.setEnabled(true);
    c_.vshombro.setEnabled(true);
    c_.vscodo.setEnabled(true);
    c_.vsmuneca.setEnabled(true);
    c_.cmdIni.setEnabled(false);
    c_.cmdSalir.setEnabled(false);
    c_.cmdHome.setEnabled(true);
    c_.cmdPinza.setEnabled(true);

    variables_.pinzaAbierta = -1;
    variables_.grados[0] = numberOfText(c_.txtcintura.text(), locale_);
    variables_.grados[1] = numberOfText(c_.txthombro.text(), locale_);
    variables_.grados[2] = numberOfText(c_.txtcodo.text(), locale_);
    variables_.grados[3] = numberOfText(c_.txtmuneca.text(), locale_);
    variables_.convertPoseToRadians();
    variables_.IniciarModelo();

    // The first picture goes onto the surface as it is, without clearing.
    frame();
    Calcular(variables_.teta0, variables_.teta1, variables_.teta2, variables_.teta3);
    c_.cmdSalir.setEnabled(true);
}

void DirectaSteps::homeStep() {
    // First the pose as the shared state holds it (the inverse screen may have left it).
    variables_.convertPoseToRadians();
    redraw();

    // Each bar that is not already home runs its joint step here, one joint at a time.
    moveBarsHome();

    writeHomeTexts();
}

void DirectaSteps::gripperStep() {
    c_.cmdPinza.setCaption(variables_.AlternarPinza());
    redraw();
}

void DirectaSteps::leaveStep() {
    backToMenu();
}

}  // namespace cinematica
