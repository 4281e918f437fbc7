#include <QTest>

#include <cmath>
#include <numbers>

#include "AngleConversion.h"
#include "ForwardKinematics.h"

using cinematica::CalcularArticulaciones;
using cinematica::degreesToRadians;
using cinematica::JointPositions;
using cinematica::tiltAngle;

namespace {

struct Pose {
    float waist, shoulder, elbow, wrist;
};

// The pose in radians as the screens hold it: floats converted from whole degrees.
Pose toRadians(const QList<double>& degrees) {
    return {degreesToRadians(degrees[0]), degreesToRadians(degrees[1]),
            degreesToRadians(degrees[2]), degreesToRadians(degrees[3])};
}

JointPositions withFloats(const Pose& p) {
    return CalcularArticulaciones(p.waist, p.shoulder, p.elbow, p.wrist);
}

JointPositions withDoubles(const Pose& p) {
    return CalcularArticulaciones(static_cast<double>(p.waist), static_cast<double>(p.shoulder),
                                  static_cast<double>(p.elbow), static_cast<double>(p.wrist));
}

// Compares after rounding both to the given number of decimals, so that the expected
// values can be written with just the decimals they are known to; -0 and 0 are the same.
void compareRounded(double actual, double expected, int decimals, const char* what) {
    const double scale = std::pow(10.0, decimals);
    QVERIFY2(std::llround(actual * scale) == std::llround(expected * scale),
             qPrintable(QStringLiteral("%1 is %2, expected %3")
                            .arg(what)
                            .arg(actual, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}

// The sine of a link's elevation, recomputed from the points as the tilt is.
float tiltSine(float fromZ, float toZ, double length) {
    return static_cast<float>((static_cast<double>(toZ) - fromZ) / length);
}

// How far below -acos(s) the tilt of a downward link lies: pi is taken as 3.1416.
constexpr double kPiShortfall = 3.1416 - std::numbers::pi;

}  // namespace

class ForwardKinematicsTest : public QObject {
    Q_OBJECT
  private slots:
    void tablePoses_data();
    void tablePoses();
    void homePoseFallsShort();
    void horizontalAndDownwardLinks();
    void downwardLinkTiltLiesBelowArcCosine();
    void tiltAngle_data();
    void tiltAngle();
    void sineBeyondUnitGivesFiniteTilt_data();
    void sineBeyondUnitGivesFiniteTilt();
    void floatOverloadRoundsSumsAsFloat_data();
    void floatOverloadRoundsSumsAsFloat();
};

void ForwardKinematicsTest::tablePoses_data() {
    QTest::addColumn<QList<double>>("degrees");  // waist, shoulder, elbow, wrist
    QTest::addColumn<QList<double>>("points");   // Ex Ey Ez Wx Wy Wz Tx Ty Tz, 4 decimals
    QTest::addColumn<QList<double>>("tilts");    // alpha 1..3, 5 decimals

    QTest::newRow("home") << QList<double>{0, 90, -90, 0}
                          << QList<double>{0, 0, 12, 0, 10, 12, 0, 18, 12}
                          << QList<double>{0, -1.5708, -1.5708};
    QTest::newRow("stretched out")
        << QList<double>{0, 0, 0, 0} << QList<double>{0, 12, 0, 0, 22, 0, 0, 30, 0}
        << QList<double>{-1.5708, -1.5708, -1.5708};
    QTest::newRow("forearm and hand down")
        << QList<double>{0, 45, -135, 0}
        << QList<double>{0, 8.4853, 8.4853, 0, 8.4852, -1.5147, 0, 8.4852, -9.5147}
        << QList<double>{-0.7854, -3.1416, -3.1416};
    QTest::newRow("waist 30") << QList<double>{30, 60, -45, 20}
                              << QList<double>{3,       5.1961,  10.3923, 7.8296, 13.5613,
                                               12.9805, 11.1062, 19.2365, 17.5691}
                              << QList<double>{-0.5236, -1.309, -0.95993};
    QTest::newRow("hand below horizontal")
        << QList<double>{45, 45, -20, -35}
        << QList<double>{6, 6, 8.4853, 12.4086, 12.4085, 12.7115, 17.9795, 17.9794, 11.3223}
        << QList<double>{-0.7854, -1.13446, -1.74534};
    // Negative waist: positive reach gives negative x; the first link leaning back past
    // the vertical puts the elbow on the +x side.
    QTest::newRow("negative waist, shoulder past vertical")
        << QList<double>{-45, 120, -100, 50}
        << QList<double>{4.2427, -4.2427, 10.3923, -2.402, 2.4019, 13.8125, -4.3367, 4.3367, 21.33}
        << QList<double>{-0.5236, -1.22173, -0.34906};
}

// Both overloads, the screens' float poses and the inverse search's double poses, put
// the joints where each row says.
void ForwardKinematicsTest::tablePoses() {
    QFETCH(QList<double>, degrees);
    QFETCH(QList<double>, points);
    QFETCH(QList<double>, tilts);

    const Pose pose = toRadians(degrees);
    for (const JointPositions& j : {withFloats(pose), withDoubles(pose)}) {
        const float got[9] = {j.Ex, j.Ey, j.Ez, j.Wx, j.Wy, j.Wz, j.Tx, j.Ty, j.Tz};
        const char* names[9] = {"Ex", "Ey", "Ez", "Wx", "Wy", "Wz", "Tx", "Ty", "Tz"};
        for (int i = 0; i < 9; ++i) {
            compareRounded(got[i], points[i], 4, names[i]);
        }
        compareRounded(j.alfa1, tilts[0], 5, "alfa1");
        compareRounded(j.alfa2, tilts[1], 5, "alfa2");
        compareRounded(j.alfa3, tilts[2], 5, "alfa3");
    }
}

// 90 degrees becomes 1.5708, a little more than pi/2, so the home pose leans the first
// link back by a hair.
void ForwardKinematicsTest::homePoseFallsShort() {
    const JointPositions j = withFloats(toRadians({0, 90, -90, 0}));
    QVERIFY(j.Ey < 0);
    compareRounded(j.Ey, -0.000043, 6, "Ey");
    QVERIFY(j.Wy < 10 && j.Ty < 18);
    compareRounded(j.Wy, 9.999956, 6, "Wy");
    compareRounded(j.Ty, 17.999956, 6, "Ty");
    // The readout rounds it to one decimal.
    compareRounded(j.Tx, 0, 1, "Tx");
    compareRounded(j.Ty, 18, 1, "Ty");
    compareRounded(j.Tz, 12, 1, "Tz");
}

void ForwardKinematicsTest::horizontalAndDownwardLinks() {
    // A horizontal link's sine 0 is replaced by 1e-20: -atan(1e20) is pi/2 to double
    // precision, not 1.5708.
    const JointPositions flat = withFloats(toRadians({0, 0, 0, 0}));
    QCOMPARE(flat.alfa1, -1.5707963267948966);
    QCOMPARE(flat.alfa2, -1.5707963267948966);
    QCOMPARE(flat.alfa3, -1.5707963267948966);
    QVERIFY(flat.alfa1 != -1.5708);

    // Straight down is exactly -3.1416.
    const JointPositions down = withFloats(toRadians({0, 45, -135, 0}));
    QVERIFY(down.alfa2 == -3.1416);
    QVERIFY(down.alfa3 == -3.1416);
}

void ForwardKinematicsTest::downwardLinkTiltLiesBelowArcCosine() {
    const JointPositions j = withFloats(toRadians({45, 45, -20, -35}));
    const float s3 = tiltSine(j.Wz, j.Tz, 8);
    QVERIFY(s3 < 0);
    compareRounded(j.alfa3, -1.745337, 6, "alfa3");
    compareRounded(-std::acos(static_cast<double>(s3)), -1.745330, 6, "-acos(s3)");
}

void ForwardKinematicsTest::tiltAngle_data() {
    QTest::addColumn<float>("sine");
    QTest::addColumn<double>("expected");

    QTest::newRow("straight up") << 1.0f << 0.0;
    QTest::newRow("straight down") << -1.0f << -3.1416;
    // Rounding can leave the sine of a vertical link one float beyond the bound.
    QTest::newRow("one float above 1") << std::nextafter(1.0f, 2.0f) << 0.0;
    QTest::newRow("one float below -1") << std::nextafter(-1.0f, -2.0f) << -3.1416;
    QTest::newRow("horizontal") << 0.0f << -std::numbers::pi / 2;
    QTest::newRow("negative zero") << -0.0f << -std::numbers::pi / 2;
    QTest::newRow("tiny positive") << 1e-30f << -std::numbers::pi / 2;
    QTest::newRow("up 60") << 0.5f << -std::acos(0.5);
    QTest::newRow("up 30") << 0.866025388f << -std::acos(static_cast<double>(0.866025388f));
    QTest::newRow("down 60") << -0.5f << -std::acos(-0.5) - kPiShortfall;
    QTest::newRow("nearly down") << -0.999f
                                 << -std::acos(static_cast<double>(-0.999f)) - kPiShortfall;
    QTest::newRow("tiny negative") << -1e-30f << -std::numbers::pi / 2 - kPiShortfall;
}

void ForwardKinematicsTest::tiltAngle() {
    QFETCH(float, sine);
    QFETCH(double, expected);
    const double actual = cinematica::tiltAngle(sine);
    QVERIFY2(std::fabs(actual - expected) <= 1e-15, qPrintable(QString::number(actual, 'g', 17)));
}

void ForwardKinematicsTest::sineBeyondUnitGivesFiniteTilt_data() {
    QTest::addColumn<double>("shoulder");
    QTest::addColumn<double>("elbow");
    QTest::addColumn<double>("wrist");
    QTest::addColumn<int>("link");
    QTest::addColumn<double>("expected");

    // Double poses with one link vertical to within rounding, as the inverse search can
    // produce; the rounded points leave the sine one float beyond +-1.
    const double halfPi = std::numbers::pi / 2;
    QTest::newRow("forearm up") << 0.52366 << halfPi - 0.52366 << 0.0 << 2 << 0.0;
    QTest::newRow("forearm down") << -1.499999 << -halfPi + 1.499999 << 0.0 << 2 << -3.1416;
    QTest::newRow("hand down") << -0.814331 << 0.0 << -halfPi + 0.814331 << 3 << -3.1416;
}

void ForwardKinematicsTest::sineBeyondUnitGivesFiniteTilt() {
    QFETCH(double, shoulder);
    QFETCH(double, elbow);
    QFETCH(double, wrist);
    QFETCH(int, link);
    QFETCH(double, expected);

    const JointPositions j = CalcularArticulaciones(0.0, shoulder, elbow, wrist);
    const float s = link == 2 ? tiltSine(j.Ez, j.Wz, 10) : tiltSine(j.Wz, j.Tz, 8);
    QVERIFY2(std::fabs(s) > 1.0f, "the case no longer leaves the sine beyond +-1");
    const double alfa = link == 2 ? j.alfa2 : j.alfa3;
    QVERIFY(std::isfinite(alfa));
    QVERIFY2(alfa == expected, qPrintable(QString::number(alfa, 'g', 17)));
}

void ForwardKinematicsTest::floatOverloadRoundsSumsAsFloat_data() {
    QTest::addColumn<QList<double>>("degrees");
    QTest::addColumn<bool>("precisionShows");

    QTest::newRow("home") << QList<double>{0, 90, -90, 0} << false;
    QTest::newRow("waist 30") << QList<double>{30, 60, -45, 20} << false;
    QTest::newRow("hand below horizontal") << QList<double>{45, 45, -20, -35} << false;
    QTest::newRow("negative waist") << QList<double>{-45, 120, -100, 50} << true;
}

// The float overload forms tet1 + tet2 and + tet3 in single precision: it must equal the
// double overload fed with angles whose double sums are exactly those float sums. Where
// the float rounding of the sums matters, the plain double call gives other bits.
void ForwardKinematicsTest::floatOverloadRoundsSumsAsFloat() {
    QFETCH(QList<double>, degrees);
    QFETCH(bool, precisionShows);

    const Pose p = toRadians(degrees);
    const float phi2 = p.shoulder + p.elbow;
    const float phi3 = phi2 + p.wrist;
    // Differences of nearby floats are exact in double, so the double sums reproduce
    // phi2 and phi3.
    const double elbow = static_cast<double>(phi2) - p.shoulder;
    const double wrist = static_cast<double>(phi3) - static_cast<double>(phi2);
    QVERIFY(p.shoulder + elbow == phi2 && p.shoulder + elbow + wrist == phi3);

    const JointPositions f = withFloats(p);
    const JointPositions d = CalcularArticulaciones(static_cast<double>(p.waist),
                                                    static_cast<double>(p.shoulder), elbow, wrist);
    const float fs[9] = {f.Ex, f.Ey, f.Ez, f.Wx, f.Wy, f.Wz, f.Tx, f.Ty, f.Tz};
    const float ds[9] = {d.Ex, d.Ey, d.Ez, d.Wx, d.Wy, d.Wz, d.Tx, d.Ty, d.Tz};
    for (int i = 0; i < 9; ++i) {
        QVERIFY2(fs[i] == ds[i], qPrintable(QStringLiteral("coordinate %1").arg(i)));
    }
    QVERIFY(f.alfa1 == d.alfa1 && f.alfa2 == d.alfa2 && f.alfa3 == d.alfa3);

    const JointPositions plain = withDoubles(p);
    const bool differs = f.Wx != plain.Wx || f.Wy != plain.Wy || f.Wz != plain.Wz ||
                         f.Tx != plain.Tx || f.Ty != plain.Ty || f.Tz != plain.Tz;
    QCOMPARE(differs, precisionShows);
}

QTEST_APPLESS_MAIN(ForwardKinematicsTest)
#include "ForwardKinematicsTest.moc"
