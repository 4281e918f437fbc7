/*
 * Pins down the isometric projection, the rounding of the grid ends, and the exact calls that the
 * view makes on its surface. The tests build on each other: the constants decide on which side of
 * a half some grid ends fall, roundHalfEven turns those ends into whole units, and the frame rows
 * hold the result. Grid ends are rounded but markers are not. Drawing is checked on a
 * RecordingSurface, so a change in the order, number or kind of calls fails as well as a moved
 * line.
 */
#include <QTest>
#include <cfenv>

#include "IsometricView.h"
#include "RecordingSurface.h"
#include "ViewTestSupport.h"

using namespace cinematica;
using Kind = SurfaceCall::Kind;

// Needed for the ViewPoint columns of frame_data, whose values travel through QVariant.
Q_DECLARE_METATYPE(cinematica::ViewPoint)

class IsometricViewTest : public QObject {
    Q_OBJECT
  private slots:
    void projectionConstants() {
        QVERIFY(std::abs(kIsometricCos - 0.866024791582939) < 1e-15);
        // Neighbouring doubles just above one half are about 1.1e-16 apart, so this tolerance
        // accepts a single value. The digits beyond 0.5 decide how the grid ends round, which is
        // why the sine is held tighter than the cosine.
        QVERIFY(std::abs(kIsometricSin - 0.5000010603626028) < 1e-16);
        QVERIFY(kIsometricSin > 0.5);
    }

    // The rows follow viewX = (y - x) * cos and viewY = z - (x + y) * sin. For (15, -10, 0) that
    // is -25 * 0.8660248 = -21.65062 and -5 * 0.50000106 = -2.5000053.
    void projection_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("viewX");
        QTest::addColumn<double>("viewY");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("world +x to the lower left")
            << 12.0 << 0.0 << 0.0 << -10.3923 << -6.0 << 5e-5;
        QTest::newRow("world +y to the lower right")
            << 0.0 << 12.0 << 0.0 << 10.3923 << -6.0 << 5e-5;
        QTest::newRow("world +z straight up") << 0.0 << 0.0 << 12.0 << 0.0 << 12.0 << 5e-5;
        // s is slightly above one half: this grid end lies beyond -2.5, not on it.
        QTest::newRow("grid end just below -2.5")
            << 15.0 << -10.0 << 0.0 << -21.65062 << -2.5000053 << 5e-7;
        // The excess over 12.5 is 2.65e-5, so the tolerance of 5e-6 still tells this end from an
        // exact half. The row above needs 5e-7 because its excess is only 5.3e-6.
        QTest::newRow("grid end just above 12.5")
            << -15.0 << -10.0 << 0.0 << 4.33012 << 12.5000265 << 5e-6;
    }
    void projection() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        QFETCH(double, viewX);
        QFETCH(double, viewY);
        QFETCH(double, tolerance);
        const ViewPoint p = isometricPoint(x, y, z);
        QVERIFY2(std::abs(p.x - viewX) < 5e-5, qPrintable(QString::number(p.x, 'g', 9)));
        QVERIFY2(std::abs(p.y - viewY) < tolerance, qPrintable(QString::number(p.y, 'g', 9)));
    }

    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half to even below") << 2.5 << 2.0;
        QTest::newRow("half to even above") << 3.5 << 4.0;
        QTest::newRow("negative half") << -2.5 << -2.0;
        QTest::newRow("just past a half") << -2.5000053 << -3.0;
        QTest::newRow("just past a half up") << 12.5000265 << 13.0;
        // Adding 0.5 and taking the floor would give 1 here, since the sum rounds up to 1.0.
        QTest::newRow("largest double below a half") << 0.49999999999999994 << 0.0;
        QTest::newRow("already whole and huge") << 1e300 << 1e300;
        // This is 2^52 + 1, where doubles have no fractions left. Adding 0.5 would be a tie that
        // goes to the even neighbour, ending in 498.
        QTest::newRow("odd beyond 2^52") << 4503599627370497.0 << 4503599627370497.0;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(double, rounded);
        // The namespace is required: inside the class the plain name finds this test slot, not the
        // function under test.
        COMPARE_EXACTLY(cinematica::roundHalfEven(value), rounded);
    }

    // The grid must not depend on whoever changed the rounding mode.
    void roundHalfEvenIgnoresRoundingMode() {
        const int saved = std::fegetround();
        for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
            std::fesetround(mode);
            // volatile keeps the compiler from working out the results in advance, under the
            // default rounding mode.
            volatile double half = 2.5;
            volatile double negativeHalf = -3.5;
            volatile double nearHalf = -2.5000053;
            const double a = cinematica::roundHalfEven(half);
            const double b = cinematica::roundHalfEven(negativeHalf);
            const double c = cinematica::roundHalfEven(nearHalf);
            // Restored before the comparisons, because a failing one leaves the function and would
            // pass the changed mode on to later tests.
            std::fesetround(saved);
            COMPARE_EXACTLY(a, 2.0);
            COMPARE_EXACTLY(b, -4.0);
            COMPARE_EXACTLY(c, -3.0);
        }
    }

    // Expected ends are the projected ends of grid lines running from -15 to 15, rounded to whole
    // units. For y = -10 the ends are (-21.65, -2.5000053) and (4.33, 12.5000265), giving (-22,
    // -3) and (4, 13); a sine of exactly one half would give -2 and 12 instead. Seven lines of
    // constant y come first, then seven of constant x, then the z axis.
    void frame_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<ViewPoint>("from");
        QTest::addColumn<ViewPoint>("to");
        QTest::addColumn<Color>("color");
        struct Row {
            const char* name;
            ViewPoint from, to;
            Color color;
        };
        const Row rows[] = {
            {"y = -15", {-26, 0}, {0, 15}, kWhite},  {"y = -10", {-22, -3}, {4, 13}, kWhite},
            {"y = -5", {-17, -5}, {9, 10}, kWhite},  {"y = 0", {-13, -8}, {13, 8}, kGrey},
            {"y = 5", {-9, -10}, {17, 5}, kWhite},   {"y = 10", {-4, -13}, {22, 3}, kWhite},
            {"y = 15", {0, -15}, {26, 0}, kWhite},   {"x = 15", {-26, 0}, {0, -15}, kWhite},
            {"x = 10", {-22, 3}, {4, -13}, kWhite},  {"x = 5", {-17, 5}, {9, -10}, kWhite},
            {"x = 0", {-13, 8}, {13, -8}, kGrey},    {"x = -5", {-9, 10}, {17, -5}, kWhite},
            {"x = -10", {-4, 13}, {22, -3}, kWhite}, {"x = -15", {0, 15}, {26, 0}, kWhite},
            {"z axis", {0, 0}, {0, 20}, kGrey},
        };
        // The index is the row's place in the table, so the table must stay in drawing order.
        int index = 0;
        for (const Row& r : rows) {
            QTest::newRow(r.name) << index++ << r.from << r.to << r.color;
        }
    }
    // The fifteen lines in drawing order, each one a single line call; nothing clears.
    void frame() {
        RecordingSurface surface;
        IsometricView(surface).frame();
        const auto& calls = surface.calls();
        // Checked before indexing: a shorter recording ends the test here.
        QCOMPARE(calls.size(), std::size_t{15});
        QFETCH(int, index);
        QFETCH(ViewPoint, from);
        QFETCH(ViewPoint, to);
        QFETCH(Color, color);
        const SurfaceCall& call = calls[static_cast<std::size_t>(index)];
        QCOMPARE(call.kind, Kind::Line);
        QCOMPARE(call.a, from);
        QCOMPARE(call.b, to);
        QCOMPARE(call.color, color);
    }

    void frameTwiceDrawsTheSameLinesAgain() {
        RecordingSurface surface;
        IsometricView view(surface);
        view.frame();
        view.frame();
        const auto& calls = surface.calls();
        QCOMPARE(calls.size(), std::size_t{30});
        // The second half of the recording must equal the first, so a frame leaves nothing behind
        // that alters the next one.
        QVERIFY(std::equal(calls.begin(), calls.begin() + 15, calls.begin() + 15));
    }

    void circulo_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("viewX");
        QTest::addColumn<double>("viewY");
        QTest::newRow("shoulder") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("on the x axis") << 12.0 << 0.0 << 0.0 << -10.3923 << -6.0;
        // A home elbow with float residue in y: -0.000043 * 0.866 = -0.0000372, and half of
        // 0.000043 is added to the height. Markers keep their fractions, unlike the grid ends.
        QTest::newRow("home elbow") << 0.0 << -0.000043 << 12.0 << -0.0000372 << 12.0000215;
    }
    void circulo() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        QFETCH(double, viewX);
        QFETCH(double, viewY);
        RecordingSurface surface;
        IsometricView(surface).circulo(x, y, z);
        QCOMPARE(surface.calls().size(), std::size_t{1});
        const SurfaceCall& call = surface.calls().front();
        QCOMPARE(call.kind, Kind::Circle);
        COMPARE_EXACTLY(call.radius, 0.7f);
        QVERIFY2(std::abs(call.a.x - viewX) < 5e-5, qPrintable(QString::number(call.a.x)));
        QVERIFY2(std::abs(call.a.y - viewY) < 5e-5, qPrintable(QString::number(call.a.y)));
    }

    // The top left corner has the larger y, so view y grows upwards; the view spans 70 units each
    // way with the origin in the middle.
    void setViewUsesTheFixedCorners() {
        RecordingSurface surface;
        IsometricView(surface).setView();
        QCOMPARE(surface.calls().size(), std::size_t{1});
        const SurfaceCall& call = surface.calls().front();
        QCOMPARE(call.kind, Kind::SetView);
        QCOMPARE(call.a, (ViewPoint{-35, 35}));
        QCOMPARE(call.b, (ViewPoint{35, -35}));
    }
};

// Runs without an application object, as nothing here opens a window.
QTEST_APPLESS_MAIN(IsometricViewTest)
#include "IsometricViewTest.moc"
