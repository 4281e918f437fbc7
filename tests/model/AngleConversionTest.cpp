#include <QTest>

#include <cmath>

#include "AngleConversion.h"

using cinematica::degreesToRadians;
using cinematica::radiansToDegrees;

// Conversions use pi = 3.1416, multiply before they divide, work in double and round to
// float once; the round trip is therefore not exact.
class AngleConversionTest : public QObject {
    Q_OBJECT
  private slots:
    void roundTrip_data();
    void roundTrip();
};

void AngleConversionTest::roundTrip_data() {
    QTest::addColumn<double>("degrees");
    QTest::addColumn<float>("radians");
    QTest::addColumn<float>("back");

    QTest::newRow("zero") << 0.0 << 0.0f << 0.0f;
    // 1.5708 is a little more than pi/2; the float nearest it is 1.57079995.
    QTest::newRow("90 comes back exactly") << 90.0 << 1.57079995f << 90.0f;
    QTest::newRow("-90 is the mirror") << -90.0 << -1.57079995f << -90.0f;
    // The float just below 120, not 120.
    QTest::newRow("120 comes back short") << 120.0 << 2.0944f << std::nextafter(120.0f, 0.0f);
    QTest::newRow("30 comes back short") << 30.0 << 0.5236f << 29.999998f;
    // Both come out one float off when the products are formed in single precision.
    QTest::newRow("-179") << -179.0 << -3.1241467f << -179.0f;
    QTest::newRow("-124") << -124.0 << -2.16421342f << -124.000008f;
}

void AngleConversionTest::roundTrip() {
    QFETCH(double, degrees);
    QFETCH(float, radians);
    QFETCH(float, back);

    const float toRadians = degreesToRadians(degrees);
    // Exact comparisons: QCOMPARE on floats would forgive the last bits.
    QVERIFY2(toRadians == radians, qPrintable(QString::number(toRadians, 'g', 9)));
    const float toDegrees = radiansToDegrees(toRadians);
    QVERIFY2(toDegrees == back, qPrintable(QString::number(toDegrees, 'g', 9)));
}

QTEST_APPLESS_MAIN(AngleConversionTest)
#include "AngleConversionTest.moc"
