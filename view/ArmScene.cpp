#include "ArmScene.h"

#include "ForwardKinematics.h"
#include "Readout.h"
#include "Variables.h"

namespace cinematica {

namespace {

// The whole arm for one pose. Angle is float or double: the elevations handed to the
// orientation step are summed in the precision of the angles, as the kinematics does.
template <typename Angle>
JointPositions drawArm(IsometricView& view, Wireframe& wireframe, const Angle& tet0,
                       const Angle& tet1, const Angle& tet2, const Angle& tet3) {
    const JointPositions j = CalcularArticulaciones(tet0, tet1, tet2, tet3);
    const Angle elevation2 = tet1 + tet2;
    const Angle elevation3 = elevation2 + tet3;
    // The waist turns the arm from +y towards +x, the turn about z the other way.
    const double giro = -tet0;

    wireframe.Rotar(giro, j.alfa1, tet1, 0, 7);  // link 1 starts at the origin
    view.circulo(0, 0, 0);
    view.circulo(j.Ex, j.Ey, j.Ez);
    wireframe.DibujarCaja(0, 7, kBlue);

    wireframe.Rotar(giro, j.alfa2, elevation2, 8, 15);
    wireframe.Trasladar(j.Ex, j.Ey, j.Ez, 8, 15);
    view.circulo(j.Wx, j.Wy, j.Wz);
    wireframe.DibujarCaja(8, 15, kGreen);

    // Link 3 and both fingers share one orientation.
    wireframe.Rotar(giro, j.alfa3, elevation3, 16, 47);
    wireframe.Trasladar(j.Wx, j.Wy, j.Wz, 16, 23);
    // The wrist marker again, over link 2's lines.
    view.circulo(j.Wx, j.Wy, j.Wz);
    wireframe.DibujarCaja(16, 23, kRed);

    wireframe.Trasladar(j.Tx, j.Ty, j.Tz, 24, 47);
    // Each finger as two stacked boxes, last so that they lie on top.
    wireframe.DibujarCaja(24, 31, kMagenta);
    wireframe.DibujarCaja(28, 35, kMagenta);
    wireframe.DibujarCaja(36, 43, kMagenta);
    wireframe.DibujarCaja(40, 47, kMagenta);
    return j;
}

template <typename Angle>
JointAnglesReadout jointAngles(const Angle& tet0, const Angle& tet1, const Angle& tet2,
                               const Angle& tet3, const NumberSymbols& symbols) {
    return {wholeDegreesText(tet0, symbols), wholeDegreesText(tet1, symbols),
            wholeDegreesText(tet2, symbols), wholeDegreesText(tet3, symbols)};
}

}  // namespace

ArmScene::ArmScene(Variables& variables, Surface& surface)
    : view_(surface), wireframe_(variables, surface) {}

void ArmScene::frame() {
    view_.frame();
}

GripperBaseReadout ArmScene::Calcular(const float& tet0, const float& tet1, const float& tet2,
                                      const float& tet3, const NumberSymbols& symbols) {
    const JointPositions j = drawArm(view_, wireframe_, tet0, tet1, tet2, tet3);
    return {tenthsText(j.Tx, symbols), tenthsText(j.Ty, symbols), tenthsText(j.Tz, symbols)};
}

JointAnglesReadout ArmScene::PonerLineas(const float& tet0, const float& tet1, const float& tet2,
                                         const float& tet3, const NumberSymbols& symbols) {
    drawArm(view_, wireframe_, tet0, tet1, tet2, tet3);
    return jointAngles(tet0, tet1, tet2, tet3, symbols);
}

JointAnglesReadout ArmScene::PonerLineas(const double& tet0, const double& tet1, const double& tet2,
                                         const double& tet3, const NumberSymbols& symbols) {
    drawArm(view_, wireframe_, tet0, tet1, tet2, tet3);
    return jointAngles(tet0, tet1, tet2, tet3, symbols);
}

}  // namespace cinematica
