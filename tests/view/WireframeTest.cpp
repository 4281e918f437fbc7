/*
 * Checks how Wireframe turns, moves and draws a 48-point model, against worked values and a
 * recorded list of drawing calls. The fixture's working points start as marker values, so counting
 * the markers left afterwards shows how many points an operation wrote. Rotar fills working points
 * from the model, Trasladar shifts them in place, and DibujarCaja projects them and sends lines to
 * the surface, so tests that need a real box call Rotar first. The failure tests pin which
 * exception a bad index or bound raises and how much work is done before it.
 */
#include <QTest>
#include <cmath>
#include <stdexcept>

#include "IsometricView.h"
#include "RecordingSurface.h"
#include "Variables.h"
#include "ViewTestSupport.h"
#include "Wireframe.h"

using namespace cinematica;
using Kind = SurfaceCall::Kind;

namespace {

// A built model, and working points that no operation would produce, so that any
// point an operation touches shows.
struct Fixture {
    Variables variables;
    RecordingSurface surface;
    // Declared last because members are initialized in declaration order, and this one is built
    // from the other two.
    Wireframe wireframe{variables, surface};

    Fixture() {
        // Runs before the loop so that nothing it may leave in the working points outlives the
        // markers.
        variables.IniciarModelo();
        for (int i = 0; i < kPointCount; ++i) {
            variables.puntoX[i] = 100.0f + static_cast<float>(i);
            variables.puntoY[i] = 200.0f + static_cast<float>(i);
            variables.puntoZ[i] = 300.0f + static_cast<float>(i);
        }
    }

    // Exact comparison holds because whole numbers this small fit a float without rounding: an
    // untouched point 5 reads 105, 205, 305.
    bool pointUnchanged(int i) const {
        return variables.puntoX[i] == 100.0f + static_cast<float>(i) &&
               variables.puntoY[i] == 200.0f + static_cast<float>(i) &&
               variables.puntoZ[i] == 300.0f + static_cast<float>(i);
    }
    int unchangedCount() const {
        int n = 0;
        for (int i = 0; i < kPointCount; ++i) {
            n += pointUnchanged(i) ? 1 : 0;
        }
        return n;
    }
    // Reads the working points at the time of the call, so call it only after the moves whose
    // result is expected.
    ViewPoint projected(int i) const {
        return isometricPoint(variables.puntoX[i], variables.puntoY[i], variables.puntoZ[i]);
    }
};

}  // namespace

class WireframeTest : public QObject {
    Q_OBJECT
  private slots:
    void rotar_data() {
        QTest::addColumn<float>("mx");
        QTest::addColumn<float>("my");
        QTest::addColumn<float>("mz");
        QTest::addColumn<double>("giro");
        QTest::addColumn<double>("inclinacion");
        QTest::addColumn<double>("elevacion");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        // The tilt of 0.5 splits the height of 10 into y = 10 sin 0.5 = 4.7943 and z = 10 cos 0.5
        // = 8.7758.
        QTest::newRow("low elevation tilts towards +y")
            << 0.0f << 0.0f << 10.0f << 0.0 << -0.5 << 1.0 << 0.0 << 4.7943 << 8.7758;
        // From an elevation of 1.5708 the tilt changes sign, so y is negated while z, a cosine,
        // stays the same.
        QTest::newRow("high elevation tilts back")
            << 0.0f << 0.0f << 10.0f << 0.0 << -0.5 << 2.0 << 0.0 << -4.7943 << 8.7758;
        // The order matters: the tilt first gives y = 4.7943, which the turn makes x = -4.7943 sin
        // 0.3 = -1.4168 and y = 4.7943 cos 0.3 = 4.5801. Turning first would leave this point on
        // the z axis and x at 0.
        QTest::newRow("tilted, then turned")
            << 0.0f << 0.0f << 10.0f << 0.3 << -0.5 << 1.0 << -1.4168 << 4.5801 << 8.7758;
        QTest::newRow("turn takes +x towards +y")
            << 10.0f << 0.0f << 0.0f << 0.3 << 0.0 << 1.0 << 9.5534 << 2.9552 << 0.0;
        QTest::newRow("model y tilts towards -z")
            << 0.0f << 10.0f << 0.0f << 0.0 << -0.5 << 1.0 << 0.0 << 8.7758 << -4.7943;
        // The bound itself belongs to the reversed side; the next row takes the nearest double
        // below it, which does not.
        QTest::newRow("elevation exactly 1.5708 reverses")
            << 0.0f << 0.0f << 10.0f << 0.0 << -0.5 << 1.5708 << 0.0 << -4.7943 << 8.7758;
        QTest::newRow("elevation just below 1.5708")
            << 0.0f << 0.0f << 10.0f << 0.0 << -0.5 << std::nextafter(1.5708, 0.0) << 0.0 << 4.7943
            << 8.7758;
        // 90 degrees as a float lies just below 1.5708.
        QTest::newRow("elevation 1.5708f is below the bound")
            << 0.0f << 0.0f << 10.0f << 0.0 << -0.5 << double{1.5708f} << 0.0 << 4.7943 << 8.7758;
    }
    void rotar() {
        QFETCH(float, mx);
        QFETCH(float, my);
        QFETCH(float, mz);
        QFETCH(double, giro);
        QFETCH(double, inclinacion);
        QFETCH(double, elevacion);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        Fixture f;
        f.variables.modeloX[5] = mx;
        f.variables.modeloY[5] = my;
        f.variables.modeloZ[5] = mz;
        f.wireframe.Rotar(giro, inclinacion, elevacion, 5, 5);
        // The expected values are rounded to four decimals, which alone can put them up to 5e-5
        // off.
        QVERIFY2(std::abs(f.variables.puntoX[5] - x) < 5e-5,
                 qPrintable(QString::number(f.variables.puntoX[5])));
        QVERIFY2(std::abs(f.variables.puntoY[5] - y) < 5e-5,
                 qPrintable(QString::number(f.variables.puntoY[5])));
        QVERIFY2(std::abs(f.variables.puntoZ[5] - z) < 5e-5,
                 qPrintable(QString::number(f.variables.puntoZ[5])));
        // Both ends of the range are included, so 5 to 5 writes one point and leaves the other
        // markers.
        QCOMPARE(f.unchangedCount(), kPointCount - 1);
        QVERIFY(f.surface.calls().empty());
    }

    // The turn must use the tilted y as stored in a float, not the unrounded value;
    // with these inputs the two give different floats.
    void rotarTurnsTheStoredTiltedY() {
        Fixture f;
        f.variables.modeloX[0] = 3.0f;
        f.variables.modeloY[0] = 1.0f;
        f.variables.modeloZ[0] = 10.0f;
        // The tilt brings y to about 1.09995, and both results of the turn depend on how that
        // value was rounded.
        f.wireframe.Rotar(0.444, -0.01, 1.0, 0, 0);
        COMPARE_EXACTLY(f.variables.puntoX[0], 2.23663378f);
        COMPARE_EXACTLY(f.variables.puntoY[0], 2.28196311f);
    }

    void rotarWithoutTiltOrTurnCopiesTheModel_data() {
        QTest::addColumn<double>("elevacion");
        QTest::newRow("low") << 0.0;
        QTest::newRow("high") << 3.0;
    }
    void rotarWithoutTiltOrTurnCopiesTheModel() {
        QFETCH(double, elevacion);
        Fixture f;
        // With both angles zero the reversal at high elevation has nothing to negate, so both rows
        // expect the same copy.
        f.wireframe.Rotar(0.0, 0.0, elevacion, 0, 47);
        QCOMPARE(f.variables.puntoX, f.variables.modeloX);
        QCOMPARE(f.variables.puntoY, f.variables.modeloY);
        QCOMPARE(f.variables.puntoZ, f.variables.modeloZ);
    }

    void emptyRangeChangesNothing() {
        Fixture f;
        // A last index below the first is an empty range, not an error, as long as both bounds are
        // acceptable.
        f.wireframe.Rotar(0.3, -0.5, 1.0, 5, 4);
        f.wireframe.Trasladar(1.0f, 2.0f, 3.0f, 5, 4);
        QCOMPARE(f.unchangedCount(), kPointCount);
    }

    void trasladarTwiceMovesTwice() {
        Fixture f;
        // Zero angles copy the model into points 8 to 15, which gives the moves a known start.
        f.wireframe.Rotar(0.0, 0.0, 0.0, 8, 15);
        f.wireframe.Trasladar(1.5f, -2.0f, 0.25f, 8, 15);
        f.wireframe.Trasladar(1.5f, -2.0f, 0.25f, 8, 15);
        for (int i = 8; i <= 15; ++i) {
            // Each move adds to the working point, so 1.5 twice gives 3; a move that restarted
            // from the model would give 1.5.
            COMPARE_EXACTLY(f.variables.puntoX[i], f.variables.modeloX[i] + 3.0f);
            COMPARE_EXACTLY(f.variables.puntoY[i], f.variables.modeloY[i] - 4.0f);
            COMPARE_EXACTLY(f.variables.puntoZ[i], f.variables.modeloZ[i] + 0.5f);
        }
        QCOMPARE(f.unchangedCount(), kPointCount - 8);
    }

    void dibujarCajaDrawsTheTwelveEdges_data() {
        QTest::addColumn<int>("desde");
        QTest::newRow("link 1") << 0;
        QTest::newRow("link 3") << 16;
        QTest::newRow("finger 2 tip") << 40;
    }
    void dibujarCajaDrawsTheTwelveEdges() {
        QFETCH(int, desde);
        Fixture f;
        // A box turned and moved somewhere, so no two corners project alike.
        f.wireframe.Rotar(0.4, -0.7, 1.0, desde, desde + 7);
        f.wireframe.Trasladar(3.0f, -1.0f, 2.0f, desde, desde + 7);
        // A copy, needed because the expected calls are projected from the points as they stand
        // after drawing.
        const auto before = f.variables;
        f.wireframe.DibujarCaja(desde, desde + 7, kGreen);

        auto p = [&](int k) { return f.projected(desde + k); };
        // Thirteen calls make twelve edges: the first only sets the start, eight connected lines
        // follow, and four separate lines close the second face and join the remaining corners.
        // The order is part of the check.
        const std::vector<SurfaceCall> expected = {
            {Kind::SetCurrentPoint, p(0), {}, 0, 0},
            {Kind::LineTo, p(3), {}, kGreen, 0},  // first face, closed
            {Kind::LineTo, p(2), {}, kGreen, 0},
            {Kind::LineTo, p(1), {}, kGreen, 0},
            {Kind::LineTo, p(0), {}, kGreen, 0},
            {Kind::LineTo, p(4), {}, kGreen, 0},  // across, then the second face
            {Kind::LineTo, p(5), {}, kGreen, 0},
            {Kind::LineTo, p(6), {}, kGreen, 0},
            {Kind::LineTo, p(7), {}, kGreen, 0},
            {Kind::Line, p(7), p(4), kGreen, 0},
            {Kind::Line, p(1), p(5), kGreen, 0},
            {Kind::Line, p(2), p(6), kGreen, 0},
            {Kind::Line, p(3), p(7), kGreen, 0},
        };
        QCOMPARE(f.surface.calls().size(), expected.size());
        // Compared one by one so that a failure names the index of the differing call.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QVERIFY2(f.surface.calls()[i] == expected[i], qPrintable(QString::number(i)));
        }
        QCOMPARE(f.variables.puntoX, before.puntoX);
        QCOMPARE(f.variables.puntoY, before.puntoY);
        QCOMPARE(f.variables.puntoZ, before.puntoZ);
    }

    // An index outside 0..47 stops the operation there; earlier work stays.
    void rotarStopsAtTheFirstBadIndex() {
        Fixture f;
        // Points 44 to 47 are written before index 48 throws, so four markers are gone.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.wireframe.Rotar(0.0, 0.0, 0.0, 44, 50));
        for (int i = 44; i <= 47; ++i) {
            COMPARE_EXACTLY(f.variables.puntoZ[i], f.variables.modeloZ[i]);
        }
        QCOMPARE(f.unchangedCount(), kPointCount - 4);

        Fixture g;
        // Index -1 throws before any write, so the valid points 0 to 3 are not reached.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.wireframe.Rotar(0.0, 0.0, 0.0, -1, 3));
        QCOMPARE(g.unchangedCount(), kPointCount);
    }

    void trasladarStopsAtTheFirstBadIndex() {
        Fixture f;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 f.wireframe.Trasladar(1.0f, 1.0f, 1.0f, 46, 60));
        // The marker 146 plus 1; point 47 likewise goes from 147 to 148 before index 48 throws.
        COMPARE_EXACTLY(f.variables.puntoX[46], 147.0f);
        COMPARE_EXACTLY(f.variables.puntoX[47], 148.0f);
        QCOMPARE(f.unchangedCount(), kPointCount - 2);
    }

    void trasladarBoundsBeyondAByte_data() {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::newRow("last above 255") << 0 << 256;
        QTest::newRow("first below 0") << -1 << 5;
        QTest::newRow("first above 255, empty range") << 300 << 2;
    }
    void trasladarBoundsBeyondAByte() {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        Fixture f;
        // Both bounds must fit 0 to 255, and this is checked before any point moves: 0 to 256
        // leaves even point 0 alone, and 300 to 2 throws although the range is empty. A bound such
        // as 60 passes here and fails later as out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error,
                                 f.wireframe.Trasladar(1.0f, 1.0f, 1.0f, desde, hasta));
        QCOMPARE(f.unchangedCount(), kPointCount);
    }

    void dibujarCajaBadIndices_data() {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<int>("callsBefore");
        // While projecting: nothing is drawn.
        QTest::newRow("range past the end") << 41 << 48 << 0;
        QTest::newRow("range before the start") << -3 << 4 << 0;
        // The fixed side edges reach past 47 after part of the box is drawn.
        QTest::newRow("side edge past the end") << 42 << 45 << 7;
    }
    void dibujarCajaBadIndices() {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(int, callsBefore);
        Fixture f;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.wireframe.DibujarCaja(desde, hasta, kRed));
        // For 42 to 45, corner desde + 5 is 47, the last valid point, and desde + 6 is 48, so
        // seven calls are already recorded when it throws.
        QCOMPARE(static_cast<int>(f.surface.calls().size()), callsBefore);
        QCOMPARE(f.unchangedCount(), kPointCount);
    }

    void dibujarCajaBoundsBeyond16Bits_data() {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::newRow("last too large") << 0 << 32768;
        QTest::newRow("first too small") << -32769 << 7;
    }
    void dibujarCajaBoundsBeyond16Bits() {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        Fixture f;
        // The bounds must fit -32768 to 32767. That is checked before projecting, so 32768 gives
        // overflow_error where 48 gives out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, f.wireframe.DibujarCaja(desde, hasta, 0));
        QVERIFY(f.surface.calls().empty());
    }
};

QTEST_APPLESS_MAIN(WireframeTest)
#include "WireframeTest.moc"
