#include <cmath>
#include <limits>

#include <QLocale>
#include <QTest>

#include "AngleConversion.h"
#include "NumberReading.h"

using namespace cinematica;

// Reading typed numbers in the user's number format, and where the float range ends.
class NumberReadingTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void read_data();
    void read();
    void floatRangeEdges_data();
    void floatRangeEdges();
};

namespace {
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
}

void NumberReadingTest::read_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");  // kNone: no number

    const QLocale es(QLocale::Spanish, QLocale::Spain);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("es decimal comma") << es << "22,1" << 22.1;
    QTest::newRow("es decimal point") << es << "22.1" << kNone;
    QTest::newRow("de decimal comma, spaces") << de << " 22,1  " << 22.1;
    QTest::newRow("de grouped thousands") << de << "1.234" << 1234.0;
    QTest::newRow("en decimal point") << en << "22.1" << 22.1;
    QTest::newRow("en decimal comma") << en << "22,1" << kNone;
    QTest::newRow("en negative") << en << "-0.5" << -0.5;
    QTest::newRow("en two commas") << en << "1,2,3" << kNone;
    QTest::newRow("de two commas") << de << "1,2,3" << kNone;
    QTest::newRow("en empty") << en << "" << kNone;
    QTest::newRow("en nan") << en << "nan" << kNone;
    QTest::newRow("de inf") << de << "inf" << kNone;
    QTest::newRow("en hex") << en << "0x10" << kNone;
}

void NumberReadingTest::read() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    QLocale::setDefault(locale);
    const std::optional<double> value = readNumber(text);
    QCOMPARE(value.has_value(), !std::isnan(expected));
    if (value) {
        QCOMPARE(*value, expected);
        QCOMPARE(readSingle(text), std::optional<float>(float(expected)));
        QCOMPARE(readDegreesAsRadians(text), std::optional<float>(degreesToRadians(expected)));
    } else {
        QVERIFY(!readSingle(text));
        QVERIFY(!readDegreesAsRadians(text));
    }
}

void NumberReadingTest::floatRangeEdges_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("single");   // fits a float as a coordinate
    QTest::addColumn<bool>("radians");  // fits a float as radians of degrees
    QTest::newRow("largest float") << "3.4028234e38" << true << true;
    QTest::newRow("negative largest float") << "-3.4028234e38" << true << true;
    // grados keeps the angle in degrees as a float: beyond the float range the degrees
    // are no angle, although their radians would still fit.
    QTest::newRow("just beyond") << "3.41e38" << false << false;
    QTest::newRow("tiny underflows to zero") << "1e-60" << true << true;
    QTest::newRow("radians fit, degrees do not") << "1.9e40" << false << false;
    QTest::newRow("radians beyond") << "2e40" << false << false;
    QTest::newRow("double overflow in the product") << "1.7e308" << false << false;
}

void NumberReadingTest::floatRangeEdges() {
    QFETCH(QString, text);
    QFETCH(bool, single);
    QFETCH(bool, radians);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(readNumber(text).has_value());
    QCOMPARE(readSingle(text).has_value(), single);
    QCOMPARE(readDegreesAsRadians(text).has_value(), radians);
    if (const auto r = readDegreesAsRadians(text)) {
        QVERIFY(std::isfinite(*r));
        QCOMPARE(*r, degreesToRadians(*readNumber(text)));
    }
    QCOMPARE(toSingle(*readNumber(text)).has_value(), single);
}

QTEST_MAIN(NumberReadingTest)
#include "NumberReadingTest.moc"
