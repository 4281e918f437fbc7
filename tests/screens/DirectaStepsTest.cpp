// The forward screen's steps through its widgets: what each step draws (recorded by a
// drawing log attached to the screen, and compared with the arm scene drawing the same
// pose on its own), what it writes into the boxes and the shared pose, and what the
// drawing area shows in pixels. Leaving the screen is the navigation test's.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "AngleConversion.h"
#include "ArmScene.h"
#include "BarParts.h"
#include "DifferingPixels.h"
#include "DrawingTap.h"
#include "QtColor.h"
#include "QtSurface.h"
#include "ScreenRig.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmDirecta.h"
#include "frmPrincipal.h"

using namespace cinematica;
using test::DrawingLog;
using test::partOf;
using Kind = DrawingLog::Kind;

namespace {

struct Pose {
    float grados[4];
};

// What the screen should draw after a clear: the grid, then the arm in the pose, with
// the model as `model` holds it; and the readout that goes with it.
struct Expected {
    DrawingLog::Calls ops;
    GripperBaseReadout readout;
};

Expected drawingOf(const Variables& model, const float (&grados)[4]) {
    Variables copy = model;
    DrawingLog log;
    ArmScene scene(copy, log);
    scene.frame();
    const float t0 = degreesToRadians(grados[0]);
    const float t1 = degreesToRadians(grados[1]);
    const float t2 = degreesToRadians(grados[2]);
    const float t3 = degreesToRadians(grados[3]);
    Expected e;
    e.readout = scene.Calcular(t0, t1, t2, t3, numberSymbolsOf());
    e.ops = log.calls();
    return e;
}

// How many pixels of the drawing area have exactly this colour (0xBBGGRR).
int pixelsOf(const QImage& image, Color bgr) {
    const QRgb wanted = colorFromBgr(bgr).rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF) ? 1 : 0;
        }
    }
    return n;
}

}  // namespace

class DirectaStepsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DirectaRig> rig_;

    // Opens the forward screen from the menu, as a user does.
    void open() {
        QTest::mouseClick(rig_->screens.principal().findChild<QPushButton*>("cmdDirecta"),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&rig_->form));
    }
    void start() {
        open();
        rig_->mouseClick("cmdIni");
        rig_->drawn.forget();
    }
    void compareReadout(const GripperBaseReadout& r) {
        QCOMPARE(rig_->text("cx"), QString::fromStdString(r.cx));
        QCOMPARE(rig_->text("cy"), QString::fromStdString(r.cy));
        QCOMPARE(rig_->text("cz"), QString::fromStdString(r.cz));
    }
    void compareGrados(const float (&g)[4]) {
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(rig_->variables.grados[i], g[i]);
        }
        QCOMPARE(rig_->variables.teta0, degreesToRadians(g[0]));
        QCOMPARE(rig_->variables.teta1, degreesToRadians(g[1]));
        QCOMPARE(rig_->variables.teta2, degreesToRadians(g[2]));
        QCOMPARE(rig_->variables.teta3, degreesToRadians(g[3]));
    }

  private slots:
    void initTestCase() {
        // Readouts and joint texts follow the user's number format; the expected texts
        // below are written with a decimal point.
        QLocale::setDefault(QLocale::c());
    }
    void init() {
        rig_ = std::make_unique<test::DirectaRig>();
        rig_->screens.principal().show();
    }
    void cleanup() { rig_.reset(); }

    void firstDisplayIsEmptyWithReadoutsFilled();
    void startDrawsGridAndArmWithGripperOpen();
    void jointStepRedrawsAndReadsAllBars_data();
    void jointStepRedrawsAndReadsAllBars();
    void homeWithAllBarsHomeDrawsOnce();
    void homeWithOnlyElbowOffRunsOneJointStep();
    void homeDrawsTheSharedPoseFirst();
    void waistTrackStepsFiveArrowsOne_data();
    void waistTrackStepsFiveArrowsOne();
    void dragRedrawsOnceOnRelease();
    void gripperTwiceRestoresFingersAndCaption();
    void gripperDrawsThePoseAsItStands();
    void circuloMarksAJointOnTheScreensOwnArea();
    void drawingTapChangesNoPixelAndLetsGo();
};

void DirectaStepsTest::firstDisplayIsEmptyWithReadoutsFilled() {
    open();
    // The load step has run before the screen was shown: texts, bars and pose at home.
    QCOMPARE(rig_->text("txtcintura"), QString("0"));
    QCOMPARE(rig_->text("txthombro"), QString("90"));
    QCOMPARE(rig_->text("txtcodo"), QString("-90"));
    QCOMPARE(rig_->text("txtmuñeca"), QString("0"));
    QCOMPARE(rig_->text("cx"), QString("0"));
    QCOMPARE(rig_->text("cy"), QString("18"));
    QCOMPARE(rig_->text("cz"), QString("12"));
    QCOMPARE(rig_->bar("vsCintura")->barValue(), 0);
    QCOMPARE(rig_->bar("vshombro")->barValue(), 90);
    QCOMPARE(rig_->bar("vscodo")->barValue(), -90);
    QCOMPARE(rig_->bar("vsmuñeca")->barValue(), 0);
    compareGrados({0, 90, -90, 0});

    // Only "&Procesar" can be used, and it has the focus.
    for (const char* name : {"cmdHome", "cmdSalir", "cmdPinza", "cmdAbrirSerial", "vsCintura",
                             "vshombro", "vscodo", "vsmuñeca"}) {
        QVERIFY2(!rig_->get(name)->isEnabled(), name);
    }
    QVERIFY(rig_->get("cmdIni")->isEnabled());
    QCOMPARE(rig_->form.focusWidget(), rig_->get("cmdIni"));

    // Nothing of what the load step drew shows.
    const QImage shown = rig_->form.drawingArea().grab().toImage();
    for (Color c : {kWhite, kGrey, kBlue, kGreen, kRed, kMagenta}) {
        QCOMPARE(pixelsOf(shown, c), 0);
    }
    QVERIFY(rig_->drawn.empty());  // and showing it drew nothing
}

void DirectaStepsTest::startDrawsGridAndArmWithGripperOpen() {
    open();
    rig_->mouseClick("cmdIni");

    // View first, then grid and arm on the surface as it is: no clear.
    QVERIFY(!rig_->drawn.empty());
    QCOMPARE(rig_->drawn.calls().front().kind, Kind::SetView);
    QCOMPARE(rig_->drawn.calls().front().a, (ViewPoint{-35, 35}));
    QCOMPARE(rig_->drawn.calls().front().b, (ViewPoint{35, -35}));
    QCOMPARE(rig_->drawn.count(Kind::Clear), 0);
    QCOMPARE(rig_->drawn.count(Kind::SetView), 1);

    Variables model;
    model.IniciarModelo();
    model.pinzaAbierta = -1;
    const Expected e = drawingOf(model, {0, 90, -90, 0});
    QCOMPARE(rig_->drawn.from(1), e.ops);
    compareReadout(e.readout);
    compareGrados({0, 90, -90, 0});

    // The model is rebuilt with the gripper open.
    QCOMPARE(rig_->variables.pinzaAbierta, std::int16_t(-1));
    QCOMPARE(rig_->variables.modeloX, model.modeloX);
    QCOMPARE(rig_->variables.modeloY, model.modeloY);
    QCOMPARE(rig_->variables.modeloZ, model.modeloZ);
    QCOMPARE(rig_->get<QPushButton>("cmdPinza")->text(), QString("Cerrar Pinza"));

    for (const char* name :
         {"cmdHome", "cmdSalir", "cmdPinza", "vsCintura", "vshombro", "vscodo", "vsmuñeca"}) {
        QVERIFY2(rig_->get(name)->isEnabled(), name);
    }
    QVERIFY(!rig_->get("cmdIni")->isEnabled());
    QVERIFY(!rig_->get("cmdAbrirSerial")->isEnabled());

    // On screen: the white grid and the blue, green, red and magenta parts of the arm.
    const QImage shown = rig_->form.drawingArea().grab().toImage();
    for (Color c : {kWhite, kBlue, kGreen, kRed, kMagenta}) {
        QVERIFY2(pixelsOf(shown, c) > 10, qPrintable(QString::number(c, 16)));
    }
    // And nothing else: the same calls on a fresh surface give the same picture, so
    // nothing the load step drew before the view was set is left on it.
    QtSurface fresh;
    fresh.resize(rig_->form.drawingArea().size());
    rig_->drawn.replayOn(fresh);
    QCOMPARE(fresh.grab().toImage().convertToFormat(QImage::Format_RGB32),
             shown.convertToFormat(QImage::Format_RGB32));
}

void DirectaStepsTest::jointStepRedrawsAndReadsAllBars_data() {
    QTest::addColumn<QString>("barName");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");

    QTest::newRow("waist") << "vsCintura"
                           << "txtcintura" << 0 << 30;
    QTest::newRow("shoulder") << "vshombro"
                              << "txthombro" << 1 << 60;
    QTest::newRow("elbow") << "vscodo"
                           << "txtcodo" << 2 << -45;
    QTest::newRow("wrist") << "vsmuñeca"
                           << "txtmuñeca" << 3 << 20;
    QTest::newRow("wrist at its bottom") << "vsmuñeca"
                                         << "txtmuñeca" << 3 << -35;
}

void DirectaStepsTest::jointStepRedrawsAndReadsAllBars() {
    QFETCH(QString, barName);
    QFETCH(QString, boxName);
    QFETCH(int, index);
    QFETCH(int, value);

    start();
    // Another screen left a different pose in the shared state: the step reads every bar.
    rig_->variables.grados = {11, 22, 33, 44};
    float expected[4] = {0, 90, -90, 0};
    expected[index] = static_cast<float>(value);

    rig_->bar(barName.toUtf8().constData())->setBarValue(value);
    QCOMPARE(rig_->text(boxName.toUtf8().constData()), QString::number(value));
    compareGrados(expected);
    QCOMPARE(rig_->drawn.count(Kind::Clear), 1);
    QCOMPARE(rig_->drawn.calls().front().kind, Kind::Clear);
    const Expected e = drawingOf(rig_->variables, expected);
    QCOMPARE(rig_->drawn.afterClear(0), e.ops);
    compareReadout(e.readout);
}

void DirectaStepsTest::homeWithAllBarsHomeDrawsOnce() {
    start();
    rig_->mouseClick("cmdHome");
    QCOMPARE(rig_->drawn.count(Kind::Clear), 1);
    QCOMPARE(rig_->drawn.afterClear(0), drawingOf(rig_->variables, {0, 90, -90, 0}).ops);
    QCOMPARE(rig_->text("txtcintura"), QString("0"));
    QCOMPARE(rig_->text("txthombro"), QString("90"));
    QCOMPARE(rig_->text("txtcodo"), QString("-90"));
    QCOMPARE(rig_->text("txtmuñeca"), QString("0"));
    compareGrados({0, 90, -90, 0});
}

void DirectaStepsTest::homeWithOnlyElbowOffRunsOneJointStep() {
    start();
    rig_->bar("vscodo")->setBarValue(-60);
    const Expected off = drawingOf(rig_->variables, {0, 90, -60, 0});
    compareReadout(off.readout);
    rig_->drawn.forget();

    rig_->mouseClick("cmdHome");
    // First the pose grados holds, then the one elbow step back home.
    QCOMPARE(rig_->drawn.count(Kind::Clear), 2);
    QCOMPARE(rig_->drawn.afterClear(0), off.ops);
    const Expected home = drawingOf(rig_->variables, {0, 90, -90, 0});
    QCOMPARE(rig_->drawn.afterClear(1), home.ops);
    compareReadout(home.readout);
    compareGrados({0, 90, -90, 0});
    QCOMPARE(rig_->text("txtcodo"), QString("-90"));
}

void DirectaStepsTest::homeDrawsTheSharedPoseFirst() {
    start();
    // The inverse screen left this pose behind; the bars still stand at home.
    rig_->variables.grados = {30, 60, -45, 20};
    rig_->mouseClick("cmdHome");
    const Expected shared = drawingOf(rig_->variables, {30, 60, -45, 20});
    QCOMPARE(rig_->drawn.count(Kind::Clear), 1);  // no bar changes, so no joint step
    QCOMPARE(rig_->drawn.afterClear(0), shared.ops);
    compareReadout(shared.readout);
    QCOMPARE(rig_->text("cx"), QString("11.1"));
    QCOMPARE(rig_->text("cy"), QString("19.2"));
    QCOMPARE(rig_->text("cz"), QString("17.6"));
    QCOMPARE(rig_->text("txthombro"), QString("90"));
    compareGrados({30, 60, -45, 20});
}

void DirectaStepsTest::waistTrackStepsFiveArrowsOne_data() {
    QTest::addColumn<QString>("barName");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("change");

    const int upArrow = QStyle::SC_ScrollBarSubLine;
    const int downArrow = QStyle::SC_ScrollBarAddLine;
    const int above = QStyle::SC_ScrollBarSubPage;
    const int below = QStyle::SC_ScrollBarAddPage;
    QTest::newRow("waist, upper arrow") << "vsCintura" << upArrow << 1;
    QTest::newRow("waist, lower arrow") << "vsCintura" << downArrow << -1;
    QTest::newRow("waist, track above") << "vsCintura" << above << 5;
    QTest::newRow("waist, track below") << "vsCintura" << below << -5;
    for (const char* name : {"vshombro", "vscodo", "vsmuñeca"}) {
        const QByteArray n(name);
        QTest::newRow(n + ", upper arrow") << QString::fromUtf8(name) << upArrow << 1;
        QTest::newRow(n + ", lower arrow") << QString::fromUtf8(name) << downArrow << -1;
        QTest::newRow(n + ", track above") << QString::fromUtf8(name) << above << 1;
        QTest::newRow(n + ", track below") << QString::fromUtf8(name) << below << -1;
    }
}

void DirectaStepsTest::waistTrackStepsFiveArrowsOne() {
    QFETCH(QString, barName);
    QFETCH(int, part);
    QFETCH(int, change);

    start();
    VerticalBar* b = rig_->bar(barName.toUtf8().constData());
    // Away from both ends, so there is track on both sides of the thumb.
    b->setBarValue((b->topEnd() + b->bottomEnd()) / 2);
    const int before = b->barValue();
    rig_->drawn.forget();
    const QRect area = partOf(*b, QStyle::SubControl(part));
    QVERIFY2(!area.isEmpty(), "nothing to click on");
    QTest::mouseClick(b, Qt::LeftButton, {}, area.center());
    QCOMPARE(b->barValue(), before + change);
    QCOMPARE(rig_->drawn.count(Kind::Clear), 1);
}

void DirectaStepsTest::dragRedrawsOnceOnRelease() {
    start();
    VerticalBar* b = rig_->bar("vshombro");
    const QPoint grip = partOf(*b, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(b, Qt::LeftButton, {}, grip);
    for (int dy = 1; dy <= 8; ++dy) {
        const QPointF at(grip + QPoint(0, -dy));
        QMouseEvent move(QEvent::MouseMove, at, b->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(b, &move);
    }
    QVERIFY(b->sliderPosition() != b->value());
    QCOMPARE(long(rig_->drawn.calls().size()), 0);
    QCOMPARE(rig_->text("txthombro"), QString("90"));

    QTest::mouseRelease(b, Qt::LeftButton, {}, grip + QPoint(0, -8));
    QVERIFY(b->barValue() > 90);
    QCOMPARE(rig_->drawn.count(Kind::Clear), 1);
    QCOMPARE(rig_->text("txthombro"), QString::number(b->barValue()));
    QCOMPARE(rig_->variables.grados[1], float(b->barValue()));
}

void DirectaStepsTest::gripperTwiceRestoresFingersAndCaption() {
    start();
    const Variables open = rig_->variables;
    auto* cmdPinza = rig_->get<QPushButton>("cmdPinza");

    rig_->mouseClick("cmdPinza");
    QCOMPARE(cmdPinza->text(), QString("Abrir Pinza"));
    QCOMPARE(rig_->variables.pinzaAbierta, std::int16_t(0));
    QVERIFY(rig_->variables.modeloX != open.modeloX || rig_->variables.modeloY != open.modeloY ||
            rig_->variables.modeloZ != open.modeloZ);
    QCOMPARE(rig_->drawn.count(Kind::Clear), 1);
    QCOMPARE(rig_->drawn.afterClear(0), drawingOf(rig_->variables, {0, 90, -90, 0}).ops);

    rig_->mouseClick("cmdPinza");
    QCOMPARE(cmdPinza->text(), QString("Cerrar Pinza"));
    QCOMPARE(rig_->variables.pinzaAbierta, std::int16_t(-1));
    QCOMPARE(rig_->variables.modeloX, open.modeloX);
    QCOMPARE(rig_->variables.modeloY, open.modeloY);
    QCOMPARE(rig_->variables.modeloZ, open.modeloZ);
    QCOMPARE(rig_->drawn.count(Kind::Clear), 2);
    QCOMPARE(rig_->drawn.afterClear(1), drawingOf(open, {0, 90, -90, 0}).ops);
}

void DirectaStepsTest::gripperDrawsThePoseAsItStands() {
    start();
    // The inverse screen left a pose in radians and closed the gripper behind our back.
    rig_->variables.teta0 = degreesToRadians(45);
    rig_->variables.teta1 = degreesToRadians(45);
    rig_->variables.teta2 = degreesToRadians(-20);
    rig_->variables.teta3 = degreesToRadians(-35);
    rig_->variables.AlternarPinza();  // now closed
    rig_->mouseClick("cmdPinza");     // opens it again; the caption follows the flag
    QCOMPARE(rig_->get<QPushButton>("cmdPinza")->text(), QString("Cerrar Pinza"));
    const Expected e = drawingOf(rig_->variables, {45, 45, -20, -35});
    QCOMPARE(rig_->drawn.afterClear(0), e.ops);
    QCOMPARE(rig_->text("cx"), QString("18"));
    QCOMPARE(rig_->text("cy"), QString("18"));
    QCOMPARE(rig_->text("cz"), QString("11.3"));
    // The bars were not read.
    QCOMPARE(rig_->bar("vsCintura")->barValue(), 0);
    QCOMPARE(rig_->variables.grados[0], 0.0f);
}

void DirectaStepsTest::circuloMarksAJointOnTheScreensOwnArea() {
    start();
    QtSurface& area = rig_->form.drawingArea();
    // World (12, 0, 0) lies on the floor's grey line, away from the arm in its home pose.
    const ViewPoint centre = isometricPoint(12, 0, 0);
    const QPoint pixel(qRound((centre.x + 35) / 70 * float(area.width())),
                       qRound((35 - centre.y) / 70 * float(area.height())));
    const auto shownAt = [&] {
        QCoreApplication::processEvents();
        return area.grab().toImage().pixelColor(pixel);
    };
    QVERIFY(shownAt() != QColor(Qt::black));

    rig_->form.circulo(12, 0, 0);
    QCOMPARE(rig_->drawn.size(), std::size_t(1));
    const SurfaceCall& call = rig_->drawn.calls().front();
    QCOMPARE(call.kind, Kind::Circle);
    QCOMPARE(call.a, centre);
    QCOMPARE(call.radius, 0.7f);
    // Over what is drawn, without a clear: a black disc there, the arm still beside it.
    QCOMPARE(shownAt(), QColor(Qt::black));
    QVERIFY(pixelsOf(area.grab().toImage(), kBlue) > 10);
}

// The drawing log every test here attaches stands in front of the drawing area: a
// screen with one shows the very pixels of a screen without, and once it is gone the
// screen draws on its area alone.
void DirectaStepsTest::drawingTapChangesNoPixelAndLetsGo() {
    Variables tappedVariables, plainVariables;
    ScreenSet tappedScreens(tappedVariables), plainScreens(plainVariables);
    frmDirecta& tapped = tappedScreens.directa();
    frmDirecta& plain = plainScreens.directa();
    DrawingLog log;
    auto tap = std::make_unique<test::DrawingTap>(tapped, log);
    const auto act = [&](const std::function<void(frmDirecta&)>& step) {
        for (frmDirecta* screen : {&tapped, &plain}) {
            step(*screen);
        }
        QCoreApplication::processEvents();
    };
    const auto sameOnBoth = [&] {
        return differingPixels(tapped.drawingArea().grab().toImage(),
                               plain.drawingArea().grab().toImage());
    };
    act([](frmDirecta& screen) {
        test::childNamed<QPushButton>(screen, "cmdIni")->click();
        test::childNamed<VerticalBar>(screen, "vshombro")
            ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    });
    QVERIFY(log.count(Kind::Clear) == 1 && log.count(Kind::Line) > 15);
    QVERIFY(pixelsOf(tapped.drawingArea().grab().toImage(), kBlue) > 10);
    QCOMPARE(sameOnBoth(), 0);

    tap.reset();
    log.forget();
    act([](frmDirecta& screen) {
        test::childNamed<VerticalBar>(screen, "vscodo")
            ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    });
    QVERIFY(log.empty());
    QCOMPARE(test::childNamed<QLineEdit>(tapped, "txtcodo")->text(), QStringLiteral("-89"));
    QCOMPARE(sameOnBoth(), 0);
}

QTEST_MAIN(DirectaStepsTest)
#include "DirectaStepsTest.moc"
