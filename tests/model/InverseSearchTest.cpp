/*
 * Pins down what BuscarSolucion answers for chosen targets: whether a solution exists, which
 * shoulder candidate is accepted and the joint angles in radians. The main table states angles in
 * degrees to two decimals, and small helpers turn the radians into whole hundredths so that both
 * sides compare as integers. The remaining tests probe the edges: the substitute for zero, the
 * waist limit, targets on or beside the vertical axis, mirrored targets and non-finite input. The
 * tests share no state and call the search afresh, so their order does not matter.
 */
#include <QTest>

#include <cmath>
#include <limits>

#include "InverseSearch.h"
#include "JointLimits.h"

using cinematica::BuscarSolucion;
using cinematica::kWaistLimit;
using cinematica::Solution;

namespace {

// Keep 3.1416 in place of a finer pi: with it the first shoulder candidate, 2.0944 rad, comes out
// at 120 degrees and the waist limit, 0.7854 rad, at 45.
double toDegrees(double radians) {
    return radians * 180 / 3.1416;
}

// Degrees to two decimals, as the rows state them; -0 reads as 0.
long hundredths(double radians) {
    // Candidate 106 is 1.5694 rad, or 89.9198 degrees, and gives 8992, the same integer as a row's
    // 89.92.
    return std::lround(toDegrees(radians) * 100);
}

// Exact comparison without tolerance, angles included even when nothing was found. A NaN angle
// would make two otherwise equal answers differ, while 0 and -0 count as equal.
bool sameAnswer(const Solution& a, const Solution& b) {
    return a.found == b.found && a.candidate == b.candidate && a.teta0 == b.teta0 &&
           a.teta1 == b.teta1 && a.teta2 == b.teta2 && a.teta3 == b.teta3;
}

QString describe(const Solution& s) {
    return QStringLiteral("found %1, candidate %2, angles %3 %4 %5 %6")
        .arg(s.found)
        .arg(s.candidate)
        .arg(s.teta0, 0, 'g', 17)
        .arg(s.teta1, 0, 'g', 17)
        .arg(s.teta2, 0, 'g', 17)
        .arg(s.teta3, 0, 'g', 17);
}

}  // namespace

// Qt Test runs the private slots and fills a test's rows from the slot of the same name plus
// _data, so such a pair must be renamed together. QFETCH likewise needs the column's exact name
// and type.
class InverseSearchTest : public QObject {
    Q_OBJECT
  private slots:
    void targets_data();
    void targets();
    void straightAheadUsesZeroSubstitute();
    void waistLimit_data();
    void waistLimit();
    void onTheVerticalAxisTheWaistIs45();
    void besideTheVerticalAxisIsOutOfRange_data();
    void besideTheVerticalAxisIsOutOfRange();
    void mirroredTargetSameAnswer_data();
    void mirroredTargetSameAnswer();
    void wholeDegrees();
    void nonFiniteTarget_data();
    void nonFiniteTarget();
};

void InverseSearchTest::targets_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("z");
    QTest::addColumn<int>("candidate");  // 0: no solution
    QTest::addColumn<QList<double>>("degrees");

    QTest::newRow("home") << 18.f << 0.f << 12.f << 106 << QList<double>{0, 89.92, -87.71, -4.98};
    QTest::newRow("22.1, 0, 9.2") << 22.1f << 0.f << 9.2f << 178
                                  << QList<double>{0, 69.29, -72.88, -6.49};
    QTest::newRow("on the floor") << 18.f << 0.f << 0.f << 179
                                  << QList<double>{0, 69.01, -98.90, -21.14};
    QTest::newRow("far ahead") << 25.f << 0.f << 10.f << 231
                               << QList<double>{0, 54.11, -50.14, -6.94};
    QTest::newRow("diagonal") << 18.f << 18.f << 12.f << 245
                              << QList<double>{45.00, 50.10, -38.56, -5.85};
    QTest::newRow("to the right") << 18.f << -5.f << 12.f << 118
                                  << QList<double>{-15.52, 86.48, -82.41, -8.99};
    QTest::newRow("past the waist limit") << 18.f << 19.f << 12.f << 0 << QList<double>{};
    QTest::newRow("beside the axis") << 0.f << 5.f << 20.f << 0 << QList<double>{};
    // At candidate 1 the elbow stands at 12 cos 120° = -6 and 12 sin 120° = 10.39. That is 18.6
    // from this target, more than the 18 that forearm and hand span, so the search goes on to
    // candidate 15.
    QTest::newRow("above the shoulder")
        << 0.f << 0.f << 28.f << 15 << QList<double>{45.00, 115.99, -42.39, -1.33};
    // One unit lower the same elbow is only 17.66 away. The wrist's cosine is (311.8 - 164) / 160
    // = 0.924, hence the -22.50 degrees.
    QTest::newRow("first candidate")
        << 0.f << 0.f << 27.f << 1 << QList<double>{45, 120, -39.88, -22.50};
    // No candidate puts the elbow more than about 9.2 from this target. That is below sqrt(164),
    // about 12.8, so the wrist's cosine is negative for all of them.
    QTest::newRow("too near the shoulder") << 0.f << 0.f << 12.f << 0 << QList<double>{};
    QTest::newRow("behind") << -18.f << 0.f << 12.f << 106
                            << QList<double>{0, 89.92, -87.71, -4.98};
    // Reaching 30 = 12 + 18 takes a level upper arm, but the last of the 262 candidates is 2.0944
    // - 0.005 * 261 = 0.7894 rad, about 45 degrees. Its elbow is still 23.2 from the target.
    QTest::newRow("full reach on the floor") << 30.f << 0.f << 0.f << 0 << QList<double>{};
    QTest::newRow("below the floor") << 20.f << 0.f << -10.f << 0 << QList<double>{};
    QTest::newRow("all zero") << 0.f << 0.f << 0.f << 0 << QList<double>{};
}

void InverseSearchTest::targets() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, z);
    QFETCH(int, candidate);
    QFETCH(QList<double>, degrees);

    const Solution s = BuscarSolucion(x, y, z);
    QCOMPARE(s.candidate, candidate);
    QCOMPARE(s.found, candidate != 0);
    QCOMPARE(QString::fromUtf8(s.verdict()), candidate != 0 ? QStringLiteral("SI hay solución")
                                                            : QStringLiteral("NO hay solución"));
    if (!s.found) {
        // Rows without a solution carry an empty list, so indexing degrees below would run out of
        // range.
        return;
    }
    QCOMPARE(hundredths(s.teta0), std::lround(degrees[0] * 100));
    QCOMPARE(hundredths(s.teta1), std::lround(degrees[1] * 100));
    QCOMPARE(hundredths(s.teta2), std::lround(degrees[2] * 100));
    QCOMPARE(hundredths(s.teta3), std::lround(degrees[3] * 100));
    // The candidates step down from 120 degrees by 0.005 rad.
    QVERIFY(std::fabs(s.teta1 - (2.0944 - 0.005 * (candidate - 1))) < 1e-12);
}

void InverseSearchTest::straightAheadUsesZeroSubstitute() {
    const Solution s = BuscarSolucion(18, 0, 12);
    QVERIFY(s.found);
    // The angle itself is the substitute, not atan(1e-20 / 18), which would be about 5.6e-22.
    QVERIFY(s.teta0 == 1e-20);
    QCOMPARE(std::lround(s.teta1 * 10000), 15694L);  // the 106th shoulder candidate, 1.5694
}

void InverseSearchTest::waistLimit_data() {
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("found");

    // x = 18, z = 12. The limit 0.7854 lies a little above atan(1): y/x may exceed 1 by
    // about 3.6e-6. The last two rows are the largest y inside and the next float.
    QTest::newRow("diagonal") << 18.f << true;
    // Hexadecimal literals fix the float exactly. Here y/x exceeds 1 by 3.60e-6 and in the next
    // row by 3.81e-6, on either side of tan(0.7854) - 1, about 3.67e-6.
    QTest::newRow("largest inside") << 0x1.200044p+4f << true;
    QTest::newRow("next float outside") << 0x1.200048p+4f << false;
    QTest::newRow("mirrored inside") << -0x1.200044p+4f << true;
    QTest::newRow("mirrored outside") << -0x1.200048p+4f << false;
}

void InverseSearchTest::waistLimit() {
    QFETCH(float, y);
    QFETCH(bool, found);

    const Solution s = BuscarSolucion(18, y, 12);
    QCOMPARE(s.found, found);
    if (found) {
        QVERIFY(std::fabs(s.teta0) <= kWaistLimit);
        // The rows found have |y| >= 18, so the waist must fall in the narrow gap between atan(1),
        // 0.785398, and the limit.
        QVERIFY(std::fabs(s.teta0) >= std::atan(1.0));
    }
}

// Both horizontal coordinates become 1e-20: y/x is 1.
void InverseSearchTest::onTheVerticalAxisTheWaistIs45() {
    // Equal operands divide to exactly 1, so == needs no tolerance. Two heights show that z has no
    // part in the waist.
    QVERIFY(BuscarSolucion(0, 0, 28).teta0 == std::atan(1.0));
    QVERIFY(BuscarSolucion(0, 0, 27).teta0 == std::atan(1.0));
}

void InverseSearchTest::besideTheVerticalAxisIsOutOfRange_data() {
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("z");

    QTest::newRow("left, high") << 5.f << 20.f;
    QTest::newRow("right, high") << -5.f << 20.f;
    // Small for the arm, yet 0.001 / 1e-20 is 1e17, whose arctangent is still 90 degrees.
    QTest::newRow("a hair to the left") << 0.001f << 12.f;
    QTest::newRow("a hair to the right") << -0.001f << 12.f;
    QTest::newRow("far left on the floor") << 30.f << 0.f;
}

// x = 0 becomes 1e-20, so the waist would need about 90 degrees.
void InverseSearchTest::besideTheVerticalAxisIsOutOfRange() {
    QFETCH(float, y);
    QFETCH(float, z);
    const Solution s = BuscarSolucion(0, y, z);
    QVERIFY(!s.found);
    QCOMPARE(s.candidate, 0);
}

void InverseSearchTest::mirroredTargetSameAnswer_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("z");

    QTest::newRow("straight ahead") << 18.f << 0.f << 12.f;
    QTest::newRow("to the right") << 18.f << -5.f << 12.f;
    QTest::newRow("to the left") << 18.f << 5.f << 12.f;
    QTest::newRow("decimals") << 22.1f << 3.3f << 9.2f;
    QTest::newRow("diagonal") << 18.f << 18.f << 12.f;
    QTest::newRow("low") << 12.f << -7.f << 3.f;
    QTest::newRow("unreachable") << 30.f << 0.f << 0.f;
    QTest::newRow("outside the waist") << 18.f << 19.f << 12.f;
}

// The waist comes from atan(y / x) and the reach from x^2 + y^2, both unchanged when the
// target is mirrored through the vertical axis.
void InverseSearchTest::mirroredTargetSameAnswer() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, z);
    const Solution front = BuscarSolucion(x, y, z);
    // Rows with y = 0 pass -0.0 here, so a negative zero must give the same answer as a positive
    // one.
    const Solution back = BuscarSolucion(-x, -y, z);
    QVERIFY2(sameAnswer(front, back), qPrintable(describe(front) + " / " + describe(back)));
}

// What the inverse screen shows for a target just off the straight line.
void InverseSearchTest::wholeDegrees() {
    const Solution s = BuscarSolucion(18, 1, 12);
    QVERIFY(s.found);
    // atan(1 / 18) is 3.18 degrees.
    QCOMPARE(std::lround(toDegrees(s.teta0)), 3L);
    QCOMPARE(std::lround(toDegrees(s.teta1)), 90L);
    QCOMPARE(std::lround(toDegrees(s.teta2)), -86L);
    QCOMPARE(std::lround(toDegrees(s.teta3)), -9L);
}

void InverseSearchTest::nonFiniteTarget_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("z");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("x NaN") << nan << 0.f << 12.f;
    QTest::newRow("y NaN") << 18.f << nan << 12.f;
    QTest::newRow("z NaN") << 18.f << 0.f << nan;
    // 0 / inf is 0, a waist angle well inside the limit, so the waist test alone would not reject
    // an infinite x.
    QTest::newRow("x +inf") << inf << 0.f << 12.f;
    QTest::newRow("x -inf") << -inf << 0.f << 12.f;
    QTest::newRow("y +inf") << 18.f << inf << 12.f;
    QTest::newRow("y -inf") << 18.f << -inf << 12.f;
    QTest::newRow("z +inf") << 18.f << 0.f << inf;
    QTest::newRow("z -inf") << 18.f << 0.f << -inf;
    // The last two rows combine NaN with zero coordinates, which the search replaces by 1e-20.
    QTest::newRow("NaN beside the axis") << 0.f << nan << 12.f;
    QTest::newRow("NaN above the shoulder") << 0.f << 0.f << nan;
}

void InverseSearchTest::nonFiniteTarget() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, z);
    const Solution s = BuscarSolucion(x, y, z);
    QVERIFY(!s.found);
    QCOMPARE(s.candidate, 0);
    QCOMPARE(QString::fromUtf8(s.verdict()), QStringLiteral("NO hay solución"));
}

// No application object is created, since these tests need no event loop. The moc include must
// stay because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(InverseSearchTest)
#include "InverseSearchTest.moc"
