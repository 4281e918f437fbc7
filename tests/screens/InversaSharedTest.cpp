#include <QTest>

#include "AngleConversion.h"
#include "ScreenRig.h"
#include "frmDirecta.h"

using namespace cinematica;
using namespace cinematica::test;

// What the inverse screen leaves in the pose and gripper state that it shares with the
// forward screen, and what the forward screen makes of it.
class InversaSharedTest : public QObject {
    Q_OBJECT
  private slots:
    void startReopensTheGripperLeftClosedByTheForwardScreen();
    void forwardHomeDrawsThePoseLeftByInverseHomeFirst();
    void forwardStartReopensTheGripperLeftClosedHere();
};

namespace {

QPushButton* directaButton(frmDirecta& directa, const char* name) {
    return childNamed<QPushButton>(directa, QString::fromUtf8(name));
}

}  // namespace

void InversaSharedTest::startReopensTheGripperLeftClosedByTheForwardScreen() {
    InversaRig rig;
    frmDirecta& directa = rig.screens.directa();
    directaButton(directa, "cmdIni")->click();
    directaButton(directa, "cmdPinza")->click();
    QCOMPARE(rig.variables.pinzaAbierta, std::int16_t{0});
    QCOMPARE(directaButton(directa, "cmdPinza")->text(), QStringLiteral("Abrir Pinza"));

    rig.start();
    Variables open;
    open.IniciarModelo();
    QCOMPARE(rig.variables.modeloX, open.modeloX);
    QCOMPARE(rig.variables.pinzaAbierta, std::int16_t{-1});
    QCOMPARE(rig.button("cmdPinza")->text(), QStringLiteral("Cerrar Pinza"));
    // The forward screen's caption is its own and stays as that screen left it.
    QCOMPARE(directaButton(directa, "cmdPinza")->text(), QStringLiteral("Abrir Pinza"));

    // The next click on the inverse screen closes the gripper again.
    rig.pinza();
    QCOMPARE(rig.variables.pinzaAbierta, std::int16_t{0});
    QCOMPARE(rig.button("cmdPinza")->text(), QStringLiteral("Abrir Pinza"));
}

void InversaSharedTest::forwardHomeDrawsThePoseLeftByInverseHomeFirst() {
    InversaRig rig;
    frmDirecta& directa = rig.screens.directa();
    directaButton(directa, "cmdIni")->click();
    // One forward bar away from home, so the forward Home draws more than once.
    directa.findChild<VerticalBar*>(QStringLiteral("vshombro"))
        ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(rig.variables.grados[1], 91.0f);

    rig.start();
    rig.setJointTexts({"10", "100", "-60", "-20"});
    rig.home();
    const double shown[] = {10, 100, -60, -20};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(rig.variables.grados[i], radiansToDegrees(degreesToRadians(shown[i])));
    }

    const std::array<float, 4> g = rig.variables.grados;
    DrawingLog forward;
    const DrawingTap tap(directa, forward);
    directaButton(directa, "cmdHome")->click();

    // The first drawing of the forward Home is the pose that grados holds; the
    // shoulder's joint step follows.
    DrawingLog expected;
    ArmScene scene(rig.variables, expected);
    expected.clear();
    scene.frame();
    scene.Calcular(degreesToRadians(g[0]), degreesToRadians(g[1]), degreesToRadians(g[2]),
                   degreesToRadians(g[3]));
    QVERIFY(forward.size() > expected.size());
    QCOMPARE(DrawingLog::Calls(forward.calls().begin(), forward.calls().begin() + expected.size()),
             expected.calls());
}

void InversaSharedTest::forwardStartReopensTheGripperLeftClosedHere() {
    InversaRig rig;
    rig.start();
    rig.pinza();
    QCOMPARE(rig.variables.pinzaAbierta, std::int16_t{0});

    frmDirecta& directa = rig.screens.directa();
    directaButton(directa, "cmdIni")->click();
    QCOMPARE(rig.variables.pinzaAbierta, std::int16_t{-1});
    QCOMPARE(rig.button("cmdPinza")->text(), QStringLiteral("Abrir Pinza"));
    // The inverse screen's next click reads its caption from the flag: it closes again.
    rig.pinza();
    QCOMPARE(rig.button("cmdPinza")->text(), QStringLiteral("Abrir Pinza"));
    QCOMPARE(rig.variables.pinzaAbierta, std::int16_t{0});
}

QTEST_MAIN(InversaSharedTest)
#include "InversaSharedTest.moc"
