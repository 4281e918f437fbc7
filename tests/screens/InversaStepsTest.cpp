/*
 * Drives the inverse screen through its buttons, bars and text boxes and checks the verdict, the
 * boxes, the shared variables and the recorded drawing calls after each step. Most tests press
 * start first, which leaves the bars at 18, 0, 12, and then note the length of the drawing log so
 * that only the calls of the step under test are compared. The expected calls come from running
 * the same search and arm scene on a separate log, using the rig's variables as they stand after
 * the step. That order matters because the gripper model in those variables is part of what gets
 * drawn.
 */
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include "AngleConversion.h"
#include "ScreenRig.h"
#include "frmPrincipal.h"

using namespace cinematica;
using namespace cinematica::test;

// The inverse screen's steps: start, the three target bars, Home and the gripper, with
// the drawing compared against what the arm scene draws on its own. Leaving the screen
// is the navigation test's.
class InversaStepsTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test and every data row. The boxes are read in the default locale, so
    // texts such as 80.6 and 12.5 need one with a decimal point; cleanup() puts the system's
    // locale back.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void freshScreenDrawsNothingAndOffersOnlyStart();
    void startCascadeSearchesTwiceAndShowsTheHomeTarget();
    void oneStepUpOnY();
    void arrowsAndTrackStepByOne_data();
    void arrowsAndTrackStepByOne();
    void unreachableTargetKeepsDrawingAndJoints();
    void verticalAxis_data();
    void verticalAxis();
    void typedTargetIsUsedByTheNextMoveOfAnotherBar();
    void typingRunsNothing();
    void barOverwritesItsOwnTypedBox();
    void draggingSearchesOnceOnRelease();
    void gripperDrawsTypedAnglesAndShowsThemRounded();
    void gripperCaptionAlternates();
    void hugeJointAngleDrawsAndShowsAWholeNumber();
    void homeWithBarsAtHomeRunsNoSearch();
    void homeAfterMovesRunsTheCascadeThenDrawsHome();
    void homeKeepsThePoseTheBoxesShowed();
    void serialButtonStaysDisabled();
};

namespace {

const QColor kGreenText(0, 255, 0);
const QColor kRedText(255, 0, 0);

}  // namespace

void InversaStepsTest::freshScreenDrawsNothingAndOffersOnlyStart() {
    InversaRig rig;
    // The form is really shown so that its first paint is covered too: showing it must not add
    // anything to the log.
    rig.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    QVERIFY(rig.drawn.empty());
    QCOMPARE(rig.verdict()->text(), QStringLiteral("solucion"));
    QVERIFY(rig.button("cmdIni")->isEnabled());
    for (const char* name : {"cmdHome", "cmdPinza", "cmdSalir", "cmdAbrirSerial"}) {
        QVERIFY2(!rig.button(name)->isEnabled(), name);
    }
    for (const char* name : {"vsX", "vsY", "vsZ"}) {
        QVERIFY2(!rig.bar(name)->isEnabled(), name);
    }
    // Nothing has touched the shared state.
    QCOMPARE(rig.variables.pinzaAbierta, std::int16_t{0});
    // The gripper model has not been filled in yet; that happens on start, as
    // startCascadeSearchesTwiceAndShowsTheHomeTarget() checks.
    QCOMPARE(rig.variables.modeloX[24], 0.0f);
}

void InversaStepsTest::startCascadeSearchesTwiceAndShowsTheHomeTarget() {
    InversaRig rig;
    rig.start();

    QCOMPARE(rig.verdict()->text(), QStringLiteral("SI hay solución"));
    QCOMPARE(rig.verdictColor(), kGreenText);
    // These are the angles the search finds for 18, 0, 12. They differ from the pose drawn by
    // Home, which is 0, 90, -90, 0.
    QCOMPARE(rig.jointTexts(), QStringList({"0", "90", "-88", "-5"}));
    QCOMPARE(rig.targetTexts(), QStringList({"18", "0", "12"}));
    QCOMPARE(rig.bar("vsX")->barValue(), 18);
    QCOMPARE(rig.bar("vsY")->barValue(), 0);
    QCOMPARE(rig.bar("vsZ")->barValue(), 12);
    QCOMPARE(rig.button("cmdPinza")->text(), QStringLiteral("Cerrar Pinza"));

    QVERIFY(!rig.button("cmdIni")->isEnabled());
    QVERIFY(!rig.button("cmdAbrirSerial")->isEnabled());
    for (const char* name : {"cmdHome", "cmdPinza", "cmdSalir"}) {
        QVERIFY2(rig.button(name)->isEnabled(), name);
    }
    for (const char* name : {"vsX", "vsY", "vsZ"}) {
        QVERIFY2(rig.bar(name)->isEnabled(), name);
    }

    // Open gripper model, flag set.
    Variables open;
    // A separate Variables gives the model to compare with, untouched by anything the screen did.
    open.IniciarModelo();
    QCOMPARE(rig.variables.modeloX, open.modeloX);
    QCOMPARE(rig.variables.pinzaAbierta, std::int16_t{-1});

    // View, grid without a clear, then vsX 22 -> 18 and vsZ 9 -> 12 each search
    // (18, 0, 12); vsY stood at 0 already and runs nothing.
    DrawingLog expected;
    // The view is set before the grid, and the comparison covers order as well as content.
    expected.setView({-35, 35}, {35, -35});
    ArmScene(rig.variables, expected).frame();
    // Both searches see the same target only because all three boxes are written before the first
    // bar moves. Otherwise the search started by vsX would still read 9.2 from txtZ.
    const DrawingLog::Calls search = searchDrawing(rig.variables, 18, 0, 12);
    QCOMPARE(rig.drawn.calls(), DrawingLog::joined({expected.calls(), search, search}));
}

void InversaStepsTest::oneStepUpOnY() {
    InversaRig rig;
    rig.start();
    // Start has already logged its own calls, so the log's length is kept and only what comes
    // after it is compared.
    const std::size_t mark = rig.drawn.size();
    rig.arrowUp("vsY");
    QCOMPARE(rig.bar("vsY")->barValue(), 1);
    QCOMPARE(rig.box("txtY")->text(), QStringLiteral("1"));
    QCOMPARE(rig.verdict()->text(), QStringLiteral("SI hay solución"));
    QCOMPARE(rig.verdictColor(), kGreenText);
    QCOMPARE(rig.jointTexts(), QStringList({"3", "90", "-86", "-9"}));
    QCOMPARE(rig.drawn.from(mark), searchDrawing(rig.variables, 18, 1, 12));
}

// The Sub actions lower the slider's own position but raise the bar's value, since the larger end
// is at the top: from 18, vsX goes to 19 with Sub and to 17 with Add. Arrow and track rows give
// the same step because singleStep and pageStep are both 1.
void InversaStepsTest::arrowsAndTrackStepByOne_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("vsX upper arrow") << "vsX" << int(QAbstractSlider::SliderSingleStepSub) << "txtX"
                                     << "19";
    QTest::newRow("vsX track above") << "vsX" << int(QAbstractSlider::SliderPageStepSub) << "txtX"
                                     << "19";
    QTest::newRow("vsX lower arrow") << "vsX" << int(QAbstractSlider::SliderSingleStepAdd) << "txtX"
                                     << "17";
    QTest::newRow("vsY track below") << "vsY" << int(QAbstractSlider::SliderPageStepAdd) << "txtY"
                                     << "-1";
    QTest::newRow("vsZ track above") << "vsZ" << int(QAbstractSlider::SliderPageStepSub) << "txtZ"
                                     << "13";
    QTest::newRow("vsZ lower arrow") << "vsZ" << int(QAbstractSlider::SliderSingleStepAdd) << "txtZ"
                                     << "11";
}

void InversaStepsTest::arrowsAndTrackStepByOne() {
    QFETCH(QString, bar);
    QFETCH(int, action);
    QFETCH(QString, box);
    QFETCH(QString, text);
    InversaRig rig;
    rig.start();
    // The action travels through the table as an int, a type QFETCH handles without registration,
    // and is turned back into the enum here.
    rig.bar(bar)->triggerAction(QAbstractSlider::SliderAction(action));
    QCOMPARE(rig.box(box)->text(), text);
}

void InversaStepsTest::unreachableTargetKeepsDrawingAndJoints() {
    InversaRig rig;
    rig.start();
    // Moves the joints away from the pose shown by start, so the check below proves that the last
    // pose found is kept, not that the boxes fall back to the first one.
    rig.arrowUp("vsY");
    const QStringList joints = rig.jointTexts();
    const std::size_t mark = rig.drawn.size();

    rig.bar("vsX")->setBarValue(0);
    QCOMPARE(rig.box("txtX")->text(), QStringLiteral("0"));
    QCOMPARE(rig.verdict()->text(), QStringLiteral("NO hay solución"));
    QCOMPARE(rig.verdictColor(), kRedText);
    QCOMPARE(rig.jointTexts(), joints);
    QVERIFY(rig.drawn.from(mark).empty());

    // Back to a reachable target: green again, drawn again.
    rig.arrowDown("vsY");
    rig.bar("vsX")->setBarValue(18);
    QCOMPARE(rig.verdictColor(), kGreenText);
    QCOMPARE(rig.jointTexts(), QStringList({"0", "90", "-88", "-5"}));
}

void InversaStepsTest::verticalAxis_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<bool>("reachable");
    for (int z = -30; z <= 30; ++z) {
        // On the axis x = y = 0 only the heights 27, 28 and 29 can be reached; the other 58 of the
        // 61 rows expect the red verdict.
        QTest::addRow("z=%d", z) << z << (z >= 27 && z <= 29);
    }
}

void InversaStepsTest::verticalAxis() {
    QFETCH(int, z);
    QFETCH(bool, reachable);
    InversaRig rig;
    rig.start();
    rig.bar("vsX")->setBarValue(0);
    QCOMPARE(rig.bar("vsY")->barValue(), 0);
    // Make sure the height is really set by a change of vsZ.
    rig.bar("vsZ")->setBarValue(z == 30 ? 29 : z + 1);
    // Read after the preparing move, which may itself find a pose: for z = 26 it stops at 27, and
    // the failed search at 26 has to keep the angles of 27.
    const QStringList joints = rig.jointTexts();
    const std::size_t mark = rig.drawn.size();
    rig.bar("vsZ")->setBarValue(z);

    QCOMPARE(rig.targetTexts(), QStringList({"0", "0", QString::number(z)}));
    if (reachable) {
        QCOMPARE(rig.verdict()->text(), QStringLiteral("SI hay solución"));
        QCOMPARE(rig.verdictColor(), kGreenText);
        // With x and y both 0 the target gives the waist no direction; 45 is the angle the search
        // settles on for all three reachable heights.
        QCOMPARE(rig.box("txtcintura")->text(), QStringLiteral("45"));
        QCOMPARE(rig.drawn.from(mark), searchDrawing(rig.variables, 0, 0, float(z)));
    } else {
        QCOMPARE(rig.verdict()->text(), QStringLiteral("NO hay solución"));
        QCOMPARE(rig.verdictColor(), kRedText);
        QCOMPARE(rig.jointTexts(), joints);
        QVERIFY(rig.drawn.from(mark).empty());
    }
}

void InversaStepsTest::typedTargetIsUsedByTheNextMoveOfAnotherBar() {
    InversaRig rig;
    rig.start();
    QLineEdit* txtY = rig.box("txtY");
    // Selecting first makes the typed digit replace the 0 already there; otherwise it would be
    // added to it.
    txtY->selectAll();
    QTest::keyClicks(txtY, "5");
    QCOMPARE(txtY->text(), QStringLiteral("5"));

    const std::size_t mark = rig.drawn.size();
    rig.arrowUp("vsZ");
    // Typing does not move the bar, so box and bar now disagree (5 against 0), and the search
    // follows the box.
    QCOMPARE(rig.bar("vsY")->barValue(), 0);
    QCOMPARE(rig.targetTexts(), QStringList({"18", "5", "13"}));
    QCOMPARE(rig.drawn.from(mark), searchDrawing(rig.variables, 18, 5, 13));
    QCOMPARE(rig.jointTexts(), searchReadout(rig.variables, 18, 5, 13));
    // The pose differs from the one for y = 0, so the typed value was really used.
    QVERIFY(rig.jointTexts() != searchReadout(rig.variables, 18, 0, 13));
}

void InversaStepsTest::typingRunsNothing() {
    InversaRig rig;
    rig.start();
    const std::size_t mark = rig.drawn.size();
    const std::array<float, 4> grados = rig.variables.grados;
    for (const char* name : {"txtX", "txtY", "txtZ", "txtcintura", "txtmuñeca"}) {
        QLineEdit* box = rig.box(QString::fromUtf8(name));
        box->selectAll();
        QTest::keyClicks(box, "7");
        // Return is pressed as well, so a handler for finished editing would be noticed just like
        // one for changed text.
        QTest::keyClick(box, Qt::Key_Return);
    }
    QVERIFY(rig.drawn.from(mark).empty());
    QCOMPARE(rig.bar("vsX")->barValue(), 18);
    QCOMPARE(rig.bar("vsY")->barValue(), 0);
    QCOMPARE(rig.bar("vsZ")->barValue(), 12);
    QCOMPARE(rig.verdict()->text(), QStringLiteral("SI hay solución"));
    // The shared pose is compared with a copy taken before typing, since two of the boxes hold
    // joint angles.
    QCOMPARE(rig.variables.grados, grados);
}

void InversaStepsTest::barOverwritesItsOwnTypedBox() {
    InversaRig rig;
    rig.start();
    rig.box("txtZ")->setText(QStringLiteral("25"));
    const std::size_t mark = rig.drawn.size();
    rig.arrowUp("vsZ");
    // The step counts from the bar's value, 12 + 1 = 13, and not from the typed 25, which would
    // give 26.
    QCOMPARE(rig.box("txtZ")->text(), QStringLiteral("13"));
    QCOMPARE(rig.drawn.from(mark), searchDrawing(rig.variables, 18, 0, 13));
}

void InversaStepsTest::draggingSearchesOnceOnRelease() {
    InversaRig rig;
    rig.start();
    VerticalBar* vsZ = rig.bar("vsZ");
    const std::size_t mark = rig.drawn.size();
    vsZ->setSliderDown(true);
    // Slider positions are the bar values with the sign reversed, so -14 stands for 14 and the
    // final -16 for 16.
    vsZ->setSliderPosition(-14);
    vsZ->setSliderPosition(-16);
    QVERIFY(rig.drawn.from(mark).empty());
    QCOMPARE(rig.box("txtZ")->text(), QStringLiteral("12"));
    // Releasing the slider commits the last position only. Of the two positions passed, 14 leaves
    // no trace, and one search for 16 is logged.
    vsZ->setSliderDown(false);
    QCOMPARE(rig.box("txtZ")->text(), QStringLiteral("16"));
    QCOMPARE(rig.drawn.from(mark), searchDrawing(rig.variables, 18, 0, 16));
}

void InversaStepsTest::gripperDrawsTypedAnglesAndShowsThemRounded() {
    InversaRig rig;
    rig.start();
    // Two of the angles have decimals, so the test can tell the angles drawn (80.6 and -12.4) from
    // the rounded ones shown afterwards (81 and -12).
    rig.setJointTexts({"10", "80.6", "-70", "-12.4"});
    const std::array<float, 4> grados = rig.variables.grados;
    const float teta1 = rig.variables.teta1;
    const std::size_t mark = rig.drawn.size();

    rig.pinza();
    QCOMPARE(rig.button("cmdPinza")->text(), QStringLiteral("Abrir Pinza"));
    QCOMPARE(rig.variables.pinzaAbierta, std::int16_t{0});
    // Drawn with the gripper closed at the typed angles.
    QCOMPARE(rig.drawn.from(mark),
             poseDrawing(rig.variables, degreesToRadians(10), degreesToRadians(80.6),
                         degreesToRadians(-70), degreesToRadians(-12.4)));
    QCOMPARE(rig.jointTexts(), QStringList({"10", "81", "-70", "-12"}));
    QCOMPARE(rig.verdict()->text(), QStringLiteral("SI hay solución"));
    QCOMPARE(rig.verdictColor(), kGreenText);
    // The shared pose is left alone.
    QCOMPARE(rig.variables.grados, grados);
    QCOMPARE(rig.variables.teta1, teta1);
}

void InversaStepsTest::gripperCaptionAlternates() {
    InversaRig rig;
    rig.start();
    // A full copy taken while the gripper is open, used below to check that closing and opening
    // twice brings the model back exactly.
    const Variables open = rig.variables;
    const QStringList captions = {"Abrir Pinza", "Cerrar Pinza", "Abrir Pinza", "Cerrar Pinza"};
    std::int16_t flag = -1;
    for (const QString& caption : captions) {
        rig.pinza();
        // The flag is inverted bit by bit: ~(-1) is 0 for closed, and ~0 is -1 for open. The
        // caption names what the next click will do, so Abrir Pinza goes with 0.
        flag = std::int16_t(~flag);
        QCOMPARE(rig.button("cmdPinza")->text(), caption);
        QCOMPARE(rig.variables.pinzaAbierta, flag);
    }
    QCOMPARE(rig.variables.modeloX, open.modeloX);
    // The redraw reads the boxes it wrote itself: the pose does not drift.
    QCOMPARE(rig.jointTexts(), QStringList({"0", "90", "-88", "-5"}));
}

void InversaStepsTest::hugeJointAngleDrawsAndShowsAWholeNumber() {
    InversaRig rig;
    rig.start();
    // 3e38 degrees fits a float in radians, but its float product with 180 does not.
    rig.setJointTexts({"1e30", "-1e30", "1e30", "3e38"});
    const std::size_t mark = rig.drawn.size();
    rig.pinza();
    QVERIFY(rig.drawn.size() > mark);
    // Only an optional minus and digits may appear, which rules out an exponent form such as 1e+30
    // as well as inf and nan.
    const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    for (const QString& text : rig.jointTexts()) {
        QVERIFY2(whole.match(text).hasMatch(), qPrintable(text));
    }
    // 1e30 written out has 31 digits. The bound is 30 because the trip through float may land just
    // below it, which takes one digit less.
    QVERIFY(rig.box("txtcintura")->text().size() >= 30);
    QVERIFY(rig.box("txthombro")->text().startsWith('-'));
    // The whole numbers shown read back as the same angles, so a second click works too.
    const std::size_t mark2 = rig.drawn.size();
    rig.pinza();
    QVERIFY(rig.drawn.size() > mark2);
    // A box that cannot be read as a number makes the gripper step do nothing, so the changed
    // caption shows that all four long numbers were accepted.
    QCOMPARE(rig.button("cmdPinza")->text(), QStringLiteral("Cerrar Pinza"));
}

void InversaStepsTest::homeWithBarsAtHomeRunsNoSearch() {
    InversaRig rig;
    rig.start();
    // Leave a red verdict while the bars stand at 18, 0, 12: search with a typed x
    // that is out of reach, once up and once back down on vsZ.
    rig.box("txtX")->setText(QStringLiteral("30"));
    // With x typed as 30 the two moves search 30, 0, 13 and 30, 0, 12. Both fail, and the bar ends
    // at 12 again, where Home wants it.
    rig.arrowUp("vsZ");
    rig.arrowDown("vsZ");
    QCOMPARE(rig.verdict()->text(), QStringLiteral("NO hay solución"));
    const std::size_t mark = rig.drawn.size();

    rig.home();
    QCOMPARE(rig.targetTexts(), QStringList({"18", "0", "12"}));
    // Home writes 18, 0, 12 into the boxes, but the bars already stand there, so no change
    // triggers a search and the earlier red verdict stays.
    QCOMPARE(rig.verdict()->text(), QStringLiteral("NO hay solución"));
    QCOMPARE(rig.verdictColor(), kRedText);
    // Only the home pose is drawn.
    QCOMPARE(rig.drawn.from(mark),
             poseDrawing(rig.variables, degreesToRadians(0), degreesToRadians(90),
                         degreesToRadians(-90), degreesToRadians(0)));
    QCOMPARE(rig.jointTexts(), QStringList({"0", "90", "-90", "0"}));
}

void InversaStepsTest::homeAfterMovesRunsTheCascadeThenDrawsHome() {
    InversaRig rig;
    rig.start();
    // All three bars leave their home values, so that Home has to change each of them and every
    // change triggers its own search.
    rig.bar("vsX")->setBarValue(25);
    rig.bar("vsY")->setBarValue(3);
    rig.bar("vsZ")->setBarValue(10);
    const std::size_t mark = rig.drawn.size();

    rig.home();
    // The target boxes read 18, 0, 12 before the bars move, so each of the three
    // changes searches (18, 0, 12); then the home pose is drawn last.
    const DrawingLog::Calls search = searchDrawing(rig.variables, 18, 0, 12);
    // If each box were written only when its own bar moved, the searches would pass through mixed
    // targets such as 18, 3, 10 instead of being three equal ones.
    const DrawingLog::Calls expected =
        DrawingLog::joined({search, search, search,
                            poseDrawing(rig.variables, degreesToRadians(0), degreesToRadians(90),
                                        degreesToRadians(-90), degreesToRadians(0))});
    QCOMPARE(rig.drawn.from(mark), expected);
    QCOMPARE(rig.verdict()->text(), QStringLiteral("SI hay solución"));
    QCOMPARE(rig.jointTexts(), QStringList({"0", "90", "-90", "0"}));
    QCOMPARE(rig.targetTexts(), QStringList({"18", "0", "12"}));
}

void InversaStepsTest::homeKeepsThePoseTheBoxesShowed() {
    InversaRig rig;
    rig.start();
    QCOMPARE(rig.jointTexts(), QStringList({"0", "90", "-88", "-5"}));
    rig.home();

    const double shown[] = {0, 90, -88, -5};
    for (int i = 0; i < 4; ++i) {
        // Degrees pass through float radians and back, which can change the last digits, so the
        // expected value takes the same route. The next check limits that loss to less than 0.0001
        // degrees.
        QCOMPARE(rig.variables.grados[i], radiansToDegrees(degreesToRadians(shown[i])));
        QVERIFY(std::fabs(rig.variables.grados[i] - float(shown[i])) < 1e-4f);
    }
    QCOMPARE(rig.variables.teta0, 0.0f);
    // Home leaves two poses behind: grados holds what the boxes showed before the click, and teta0
    // to teta3 hold the home pose, so the elbow is -88 in one and -90 in the other.
    QCOMPARE(rig.variables.teta1, degreesToRadians(90));
    QCOMPARE(rig.variables.teta2, degreesToRadians(-90));
    QCOMPARE(rig.variables.teta3, 0.0f);

    // Typed decimals are kept as typed, not rounded.
    rig.setJointTexts({"12.5", "100.25", "-45.5", "7"});
    rig.home();
    QVERIFY(std::fabs(rig.variables.grados[0] - 12.5f) < 1e-4f);
    QVERIFY(std::fabs(rig.variables.grados[1] - 100.25f) < 1e-4f);
    // The stored angle is negative, so adding 45.5 gives its distance from -45.5.
    QVERIFY(std::fabs(rig.variables.grados[2] + 45.5f) < 1e-4f);
    QVERIFY(std::fabs(rig.variables.grados[3] - 7.0f) < 1e-4f);
}

// Start, Home and the gripper button each run once, since any of them could switch other controls
// on.
void InversaStepsTest::serialButtonStaysDisabled() {
    InversaRig rig;
    rig.start();
    rig.home();
    rig.pinza();
    QPushButton* serial = rig.button("cmdAbrirSerial");
    QVERIFY(!serial->isEnabled());
    const std::size_t mark = rig.drawn.size();
    // A real mouse event is sent, which Qt does not turn into a click on a disabled button, so the
    // log has to stay as it was.
    QTest::mouseClick(serial, Qt::LeftButton);
    QVERIFY(rig.drawn.from(mark).empty());
}

QTEST_MAIN(InversaStepsTest)
#include "InversaStepsTest.moc"
