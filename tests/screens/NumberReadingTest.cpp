#include <cmath>
#include <optional>

#include <QLocale>
#include <QTest>

#include "AngleConversion.h"
#include "NumberReading.h"
#include "NumberTexts.h"

using namespace cinematica;

// Reading typed numbers in the user's number format: a number, a coordinate (a float) and
// an angle (degrees held as a float, and in radians as a float), for every text of the
// table the screens' steps are held to as well.
class NumberReadingTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void read_data();
    void read();
};

void NumberReadingTest::read_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");  // test::kNone: no number
    QTest::addColumn<bool>("coordinate");
    QTest::addColumn<bool>("angle");
    for (const test::NumberText& c : test::numberTexts()) {
        QTest::addRow("%s %s", c.locale, c.name)
            << QString::fromLatin1(c.locale) << c.text << c.number << c.coordinate << c.angle;
    }
}

void NumberReadingTest::read() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(bool, coordinate);
    QFETCH(bool, angle);
    QLocale::setDefault(QLocale(locale));

    const std::optional<double> read = readNumber(text);
    if (std::isnan(number)) {
        QVERIFY(!read.has_value());
    } else {
        QVERIFY(read.has_value());
        QCOMPARE(*read, number);
        // Zero is read without a sign, so nothing downstream can show "-0".
        QVERIFY(!std::signbit(*read) || *read != 0);
        // A coordinate is the number when it fits a float.
        QCOMPARE(toSingle(*read).has_value(), coordinate);
    }
    const std::optional<float> single = readSingle(text);
    QCOMPARE(single.has_value(), coordinate);
    if (coordinate) {
        QCOMPARE(*single, static_cast<float>(number));
    }
    const std::optional<float> radians = readDegreesAsRadians(text);
    QCOMPARE(radians.has_value(), angle);
    if (angle) {
        QVERIFY(std::isfinite(*radians));
        QCOMPARE(*radians, degreesToRadians(number));
    }
}

QTEST_MAIN(NumberReadingTest)
#include "NumberReadingTest.moc"
