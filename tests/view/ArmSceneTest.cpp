/*
 * Checks that the arm scene puts its boxes and joint markers where the forward kinematics says the
 * joints are, and that its readouts carry the right numbers and number format. Each test builds a
 * fresh Fixture, runs a scene routine on a pose, then reads two results: the calls recorded by the
 * surface and the working points left in Variables. Expected joint positions come from
 * CalcularArticulaciones, not from the scene. The working points hold the last pose drawn, so they
 * must be read after the scene routine has run.
 */
#include <QTest>
#include <array>
#include <cmath>

#include "AngleConversion.h"
#include "ArmScene.h"
#include "ForwardKinematics.h"
#include "IsometricView.h"
#include "LocaleReadout.h"
#include "RecordingSurface.h"
#include "Variables.h"
#include "ViewTestSupport.h"

using namespace cinematica;
using Kind = SurfaceCall::Kind;

namespace {

// Joint angles in radians, as floats. Each angle after the waist is relative to the link before
// it, so a link's slope is the sum of the angles from the shoulder on.
struct Pose {
    float tet0, tet1, tet2, tet3;
};

Pose fromDegrees(double waist, double shoulder, double elbow, double wrist) {
    return {degreesToRadians(waist), degreesToRadians(shoulder), degreesToRadians(elbow),
            degreesToRadians(wrist)};
}

// Double precision, so that averaging and comparing the model's points adds next to no rounding of
// its own.
struct Vec {
    double x = 0, y = 0, z = 0;
};

// Averages the working points from desde to hasta, both included: 0 to 7 is 8 points, hence the +
// 1 in the divisor. hasta must not be below desde, or the divisor can reach zero.
Vec centroid(const Variables& v, int desde, int hasta) {
    Vec c;
    for (int i = desde; i <= hasta; ++i) {
        c.x += v.puntoX[i];
        c.y += v.puntoY[i];
        c.z += v.puntoZ[i];
    }
    const double n = hasta - desde + 1;
    return {c.x / n, c.y / n, c.z / n};
}

// Compares axis by axis, not by distance. A NaN coordinate makes its comparison false, so a broken
// point fails the test.
bool near(const Vec& a, const Vec& b, double tolerance) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance &&
           std::abs(a.z - b.z) < tolerance;
}

QString text(const Vec& v) {
    return QStringLiteral("(%1, %2, %3)").arg(v.x).arg(v.y).arg(v.z);
}

// The tolerance is in view units and absorbs the float rounding between a joint position and the
// marker drawn from it.
bool nearPoint(ViewPoint a, ViewPoint b) {
    return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f;
}

// A scene with a built model (gripper open) drawing onto a recording.
struct Fixture {
    // The scene is constructed from the two members above it, and members are initialised in
    // declaration order, so variables and surface must stay declared before scene.
    Variables variables;
    RecordingSurface surface;
    ArmScene scene{variables, surface};

    explicit Fixture(bool built = true) {
        if (built) {
            variables.IniciarModelo();
            // -1 is the open state: gripperClosedAndOpen measures a gap of 2 with it and none
            // after one AlternarPinza.
            variables.pinzaAbierta = -1;
        }
    }
    GripperBaseReadout calcular(const Pose& p) {
        return scene.Calcular(p.tet0, p.tet1, p.tet2, p.tet3);
    }
};

}  // namespace

// Lets a Pose be stored in a QVariant, which addColumn and QFETCH rely on. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Pose)

class ArmSceneTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the first test, so that text formatted through the default locale has the
    // same decimal point and minus sign on every machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Four joint markers and seven boxes, in the order that puts each part on top of
    // the ones before it; the fingers come last.
    void drawingOrder() {
        Fixture f;
        const Pose pose = fromDegrees(30, 60, -45, 20);
        f.calcular(pose);
        // Worked out apart from the scene, so the markers are checked against the kinematics and
        // not against the scene's own numbers.
        const JointPositions j = CalcularArticulaciones(pose.tet0, pose.tet1, pose.tet2, pose.tet3);
        const Vec shoulder{0, 0, 0}, elbow{j.Ex, j.Ey, j.Ez}, wrist{j.Wx, j.Wy, j.Wz};

        // One expected part of the drawing: a marker uses centre only, a box uses desde and color
        // only.
        struct Step {
            bool isCircle;
            Vec centre;   // for a marker
            int desde;    // for a box
            Color color;  // for a box
        };
        // The wrist marker appears twice, before and after the green box, so that it ends up on
        // top of that box. The finger boxes overlap in their points: 24 to 31 and 28 to 35 share
        // 28 to 31, and 36 to 43 and 40 to 47 share 40 to 43, so each finger is two boxes made of
        // 12 points.
        const Step steps[] = {
            {true, shoulder, 0, 0},    {true, elbow, 0, 0},       {false, {}, 0, kBlue},
            {true, wrist, 0, 0},       {false, {}, 8, kGreen},    {true, wrist, 0, 0},
            {false, {}, 16, kRed},     {false, {}, 24, kMagenta}, {false, {}, 28, kMagenta},
            {false, {}, 36, kMagenta}, {false, {}, 40, kMagenta},
        };
        const auto& calls = f.surface.calls();
        // A marker is one call and a box 13: one SetCurrentPoint, eight LineTo and four Line, so 4
        // + 7 * 13 = 95. A failed QCOMPARE leaves the test, which keeps the indexing below within
        // the recording.
        QCOMPARE(calls.size(), std::size_t{4 + 7 * 13});
        const Variables& v = f.variables;
        // Projects a working point as it stands after the drawing. Box corners can therefore be
        // compared exactly, while markers need nearPoint.
        auto projected = [&v](int k) {
            return isometricPoint(v.puntoX[k], v.puntoY[k], v.puntoZ[k]);
        };
        // Position in the recording of the next call to check; it moves on by 1 for a marker and
        // by 13 for a box.
        std::size_t at = 0;
        for (const Step& step : steps) {
            if (step.isCircle) {
                const SurfaceCall& c = calls[at++];
                QCOMPARE(c.kind, Kind::Circle);
                COMPARE_EXACTLY(c.radius, 0.7f);
                QVERIFY(
                    nearPoint(c.a, isometricPoint(step.centre.x, step.centre.y, step.centre.z)));
                continue;
            }
            // A box starts at its first point and visits its corners in box order; the
            // corners are the working points of its range as the scene leaves them.
            QCOMPARE(calls[at].kind, Kind::SetCurrentPoint);
            QCOMPARE(calls[at].a, projected(step.desde));
            // From corner 0 the pen goes round 3, 2, 1 and back to 0, which closes one face, then
            // runs on through 4, 5, 6 and 7. For the box at 8 that is 11, 10, 9, 8, 12, 13, 14,
            // 15.
            const int order[] = {3, 2, 1, 0, 4, 5, 6, 7};
            for (int i = 0; i < 8; ++i) {
                const SurfaceCall& c = calls[at + 1 + static_cast<std::size_t>(i)];
                QCOMPARE(c.kind, Kind::LineTo);
                QCOMPARE(c.color, step.color);
                QCOMPARE(c.a, projected(step.desde + order[i]));
            }
            // The path above draws eight of a box's twelve edges; the other four are separate
            // lines, checked here for kind and colour but not for their ends.
            for (std::size_t i = 9; i < 13; ++i) {
                QCOMPARE(calls[at + i].kind, Kind::Line);
                QCOMPARE(calls[at + i].color, step.color);
            }
            at += 13;
        }
        QCOMPARE(at, calls.size());
    }

    // Each link box lies centred between its joints along the link; the gripper sits
    // on the gripper base, continuing link 3, its opening across the arm's plane.
    void partsLieBetweenTheirJoints_data() {
        QTest::addColumn<Pose>("pose");
        QTest::newRow("home") << fromDegrees(0, 90, -90, 0);
        QTest::newRow("stretched out") << fromDegrees(0, 0, 0, 0);
        // 45 - 135 = -90, so the second link hangs vertically, and the third with it.
        QTest::newRow("elbow straight down") << fromDegrees(0, 45, -135, 0);
        QTest::newRow("turned, all raised") << fromDegrees(30, 60, -45, 20);
        QTest::newRow("wrist below horizontal") << fromDegrees(45, 45, -20, -35);
        QTest::newRow("leaning back, waist negative") << fromDegrees(-45, 120, -100, 50);
    }
    void partsLieBetweenTheirJoints() {
        QFETCH(Pose, pose);
        Fixture f;
        f.calcular(pose);
        const JointPositions j = CalcularArticulaciones(pose.tet0, pose.tet1, pose.tet2, pose.tet3);
        // Elbow, wrist and gripper base; the shoulder is the origin, written as {} below.
        const Vec e{j.Ex, j.Ey, j.Ez}, w{j.Wx, j.Wy, j.Wz}, t{j.Tx, j.Ty, j.Tz};
        auto mid = [](Vec a, Vec b) {
            return Vec{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
        };
        const Variables& v = f.variables;
        QVERIFY2(near(centroid(v, 0, 7), mid({}, e), 1e-3), qPrintable(text(centroid(v, 0, 7))));
        QVERIFY2(near(centroid(v, 8, 15), mid(e, w), 1e-3), qPrintable(text(centroid(v, 8, 15))));
        QVERIFY2(near(centroid(v, 16, 23), mid(w, t), 1e-3), qPrintable(text(centroid(v, 16, 23))));
        // The fingers' points average 8/3 along the gripper axis from the base.
        const double k = (8.0 / 3.0) / 8.0;
        const Vec gripper{t.x + (t.x - w.x) * k, t.y + (t.y - w.y) * k, t.z + (t.z - w.z) * k};
        QVERIFY2(near(centroid(v, 24, 47), gripper, 1e-3), qPrintable(text(centroid(v, 24, 47))));
        // The gripper opens along the model x axis: horizontal, across the arm's plane.
        const Vec across{v.puntoX[24] - v.puntoX[36], v.puntoY[24] - v.puntoY[36],
                         v.puntoZ[24] - v.puntoZ[36]};
        // No height difference means the opening is horizontal.
        QVERIFY(std::abs(across.z) < 1e-4);
        // The arm reaches along (sin waist, cos waist) on the ground, so a zero dot product means
        // the opening is at right angles to it.
        QVERIFY(std::abs(across.x * std::sin(pose.tet0) + across.y * std::cos(pose.tet0)) < 1e-4);
        // Points 24 and 36 are matching corners of the two fingers, 12 indices apart, and lie 4
        // apart while the gripper is open.
        QVERIFY(std::abs(std::hypot(across.x, across.y) - 4.0) < 1e-4);
    }

    // The expected values follow from links of 12, 10 and 8. For 30 60 -45 20 the link slopes are
    // 60, 15 and 35 degrees: the reach is 6 + 9.66 + 6.55 = 22.21, so x = 22.21 * sin 30 = 11.1, y
    // = 22.21 * cos 30 = 19.2, and the height is 10.39 + 2.59 + 4.59 = 17.6.
    void calcularReadouts_data() {
        QTest::addColumn<Pose>("pose");
        QTest::addColumn<QString>("cx");
        QTest::addColumn<QString>("cy");
        QTest::addColumn<QString>("cz");
        QTest::newRow("home") << fromDegrees(0, 90, -90, 0) << "0"
                              << "18"
                              << "12";
        QTest::newRow("30 60 -45 20") << fromDegrees(30, 60, -45, 20) << "11.1"
                                      << "19.2"
                                      << "17.6";
        QTest::newRow("-45 120 -100 50") << fromDegrees(-45, 120, -100, 50) << "-4.3"
                                         << "4.3"
                                         << "21.3";
        QTest::newRow("0 45 -135 0") << fromDegrees(0, 45, -135, 0) << "0"
                                     << "8.5"
                                     << "-9.5";
        // x and y are about 17.98 here; rounded to one decimal they show as 18, with no trailing
        // zero.
        QTest::newRow("45 45 -20 -35") << fromDegrees(45, 45, -20, -35) << "18"
                                       << "18"
                                       << "11.3";
    }
    void calcularReadouts() {
        QFETCH(Pose, pose);
        QFETCH(QString, cx);
        QFETCH(QString, cy);
        QFETCH(QString, cz);
        Fixture f;
        const GripperBaseReadout r = f.calcular(pose);
        QCOMPARE(QString::fromStdString(r.cx), cx);
        QCOMPARE(QString::fromStdString(r.cy), cy);
        QCOMPARE(QString::fromStdString(r.cz), cz);
    }

    void calcularWritesInTheFormatGiven() {
        Fixture f;
        const Pose p = fromDegrees(30, 60, -45, 20);
        // Same pose as a row of calcularReadouts, so only the decimal sign may differ: 11.1
        // becomes 11,1.
        const GripperBaseReadout r = f.scene.Calcular(p.tet0, p.tet1, p.tet2, p.tet3,
                                                      numberSymbolsOf(QLocale(QLocale::Spanish)));
        QCOMPARE(r.cx, "11,1");
        QCOMPARE(r.cy, "19,2");
        QCOMPARE(r.cz, "17,6");
        const Pose q = fromDegrees(-45, 120, -100, 50);
        const JointAnglesReadout a = f.scene.PonerLineas(
            q.tet0, q.tet1, q.tet2, q.tet3, numberSymbolsOf(QLocale(QLocale::Swedish)));
        // Swedish writes negative numbers with U+2212, not the ASCII hyphen, so the minus sign
        // must come from the symbols passed in as well.
        QCOMPARE(a.cintura, "\u221245");
        QCOMPARE(a.codo, "\u2212100");
        QCOMPARE(a.muneca, "50");
    }

    void ponerLineasReadouts() {
        Fixture f;
        // The angles go to radians and back in float, and must still read as whole degrees.
        const Pose p = fromDegrees(90, -90, 45, 120);
        const JointAnglesReadout r = f.scene.PonerLineas(p.tet0, p.tet1, p.tet2, p.tet3);
        QCOMPARE(r.cintura, "90");
        QCOMPARE(r.hombro, "-90");
        QCOMPARE(r.codo, "45");
        QCOMPARE(r.muneca, "120");

        // The same angles again in double, which must give the same text as the float call above.
        const double d0 = 90 * kPi / 180, d1 = -90 * kPi / 180, d2 = 45 * kPi / 180,
                     d3 = 120 * kPi / 180;
        const JointAnglesReadout rd = f.scene.PonerLineas(d0, d1, d2, d3);
        QCOMPARE(rd.cintura, "90");
        QCOMPARE(rd.hombro, "-90");
        QCOMPARE(rd.codo, "45");
        QCOMPARE(rd.muneca, "120");
    }

    // The three routines draw alike; with angles whose sums are exact in a float the
    // precision of the angles makes no difference either.
    void allSceneRoutinesDrawAlike() {
        // All four are sums of powers of two, and so are their running sums: 1.25 - 0.75 = 0.5 and
        // 0.5 + 0.125 = 0.625. Neither precision rounds them, which is what allows the exact
        // comparison below.
        const float a0 = 0.5f, a1 = 1.25f, a2 = -0.75f, a3 = 0.125f;
        Fixture calcular, ponerFloat, ponerDouble;
        calcular.scene.Calcular(a0, a1, a2, a3);
        ponerFloat.scene.PonerLineas(a0, a1, a2, a3);
        const double d0 = a0, d1 = a1, d2 = a2, d3 = a3;
        ponerDouble.scene.PonerLineas(d0, d1, d2, d3);
        // Without this count, three empty recordings would also compare equal.
        QCOMPARE(calcular.surface.calls().size(), std::size_t{95});
        QVERIFY(calcular.surface.calls() == ponerFloat.surface.calls());
        QVERIFY(calcular.surface.calls() == ponerDouble.surface.calls());
    }

    void gripperClosedAndOpen() {
        Fixture f;
        const Pose home = fromDegrees(0, 90, -90, 0);
        // Distance between the facing corners 26 and 38 of the two fingers. It reads the working
        // points, so it only shows a new gripper state after the scene has been calculated again.
        auto innerGap = [&f] {
            const Variables& v = f.variables;
            return std::hypot(v.puntoX[26] - v.puntoX[38], v.puntoY[26] - v.puntoY[38],
                              v.puntoZ[26] - v.puntoZ[38]);
        };
        f.calcular(home);
        QVERIFY2(std::abs(innerGap() - 2.0) < 1e-4, qPrintable(QString::number(innerGap())));
        f.variables.AlternarPinza();
        f.calcular(home);
        QVERIFY2(innerGap() < 1e-4, qPrintable(QString::number(innerGap())));
    }

    // Before the model is built every point is zero: each box shrinks onto its joint,
    // and the readouts come out as usual.
    void unbuiltModelCollapsesEachBoxToItsJoint() {
        Fixture f(false);
        const Pose home = fromDegrees(0, 90, -90, 0);
        const GripperBaseReadout r = f.calcular(home);
        QCOMPARE(r.cx, "0");
        QCOMPARE(r.cy, "18");
        QCOMPARE(r.cz, "12");
        const JointPositions j = CalcularArticulaciones(home.tet0, home.tet1, home.tet2, home.tet3);
        const Variables& v = f.variables;
        // Exact comparison is possible because a model point of zero adds nothing to the joint
        // position it is moved to.
        auto at = [&v](int i, float x, float y, float z) {
            return v.puntoX[i] == x && v.puntoY[i] == y && v.puntoZ[i] == z;
        };
        // The ranges match the boxes: 0 to 7 on the shoulder, 8 to 15 on the elbow, 16 to 23 on
        // the wrist, and the fingers from 24 on at the gripper base.
        for (int i = 0; i < kPointCount; ++i) {
            const bool ok = i < 8    ? at(i, 0, 0, 0)
                            : i < 16 ? at(i, j.Ex, j.Ey, j.Ez)
                            : i < 24 ? at(i, j.Wx, j.Wy, j.Wz)
                                     : at(i, j.Tx, j.Ty, j.Tz);
            QVERIFY2(ok, qPrintable(QString::number(i)));
        }
        // Every box line has zero length.
        for (const SurfaceCall& c : f.surface.calls()) {
            if (c.kind == Kind::Line) {
                QCOMPARE(c.a, c.b);
            }
        }
    }

    // The scene's grid, view and marker are those of the isometric view.
    void frameViewAndMarkerGoToTheSameSurface() {
        Fixture f;
        f.scene.setView();
        f.scene.frame();
        f.scene.circulo(12, 0, 0);
        const auto& calls = f.surface.calls();
        // One setView, fifteen grid lines and one marker. Call 1 is thus the first grid line,
        // which starts at (-26, 0).
        QCOMPARE(calls.size(), std::size_t{17});
        QCOMPARE(calls.front().kind, Kind::SetView);
        QCOMPARE(calls[1].a, (ViewPoint{-26, 0}));
        QCOMPARE(calls.back().kind, Kind::Circle);
        QCOMPARE(calls.back().a, isometricPoint(12, 0, 0));
    }

    // The scene neither clears nor draws the grid: only markers and boxes.
    void sceneLeavesTheRestToItsCaller() {
        Fixture f;
        f.calcular(fromDegrees(0, 90, -90, 0));
        for (const SurfaceCall& c : f.surface.calls()) {
            QVERIFY(c.kind != Kind::Clear && c.kind != Kind::SetView);
            // White and grey are the colours of the grid lines, so a line in either would mean the
            // scene had drawn the grid.
            if (c.kind == Kind::Line || c.kind == Kind::LineTo) {
                QVERIFY(c.color != kWhite && c.color != kGrey);
            }
        }
    }
};

// No application object is created; the scene draws onto a recording, so no window is needed.
QTEST_APPLESS_MAIN(ArmSceneTest)
#include "ArmSceneTest.moc"
