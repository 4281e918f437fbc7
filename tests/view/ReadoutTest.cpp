/*
 * Checks the texts that tenthsText, wholeText and wholeDegreesText produce: ties rounded to the
 * even digit, no decimals on whole results, no "-0", and the decimal separator, minus sign and
 * digits of a locale. Expected texts come from literals in the data rows or from Qt's own
 * formatting through qtTenths and qtWhole; huge angles are parsed back to degrees instead. A slot
 * ending in _data fills a table, and the slot of the same name runs once per row. One test changes
 * the process-wide default locale and puts it back, so the tests do not depend on their order.
 */
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>

#include "AngleConversion.h"
#include "IsometricView.h"
#include "LocaleReadout.h"

using namespace cinematica;

namespace {

// A readout shows a plain number: no exponent, no group separator, no "-0".
void verifyPlain(const QString& text, const QLocale& locale) {
    // A failed QVERIFY2 returns from this helper only: the test is marked as failed, but the
    // caller runs on to its next line.
    QVERIFY2(!text.contains(QLatin1Char('e'), Qt::CaseInsensitive), qPrintable(text));
    // Any string contains the empty string, so a locale without a group separator would fail the
    // first half; the second half lets it pass.
    QVERIFY2(!text.contains(locale.groupSeparator()) || locale.groupSeparator().isEmpty(),
             qPrintable(text));
    QVERIFY2(text != QStringLiteral("-0"), qPrintable(text));
}

// The texts as the desktop wrote them when it formatted with the locale itself: fixed
// notation of the rounded value, without group separators. The number formats are held
// to these in every locale of the table below.
QString qtWhole(double value, const QLocale& locale) {
    QLocale plain = locale;
    // The option is added to those the locale already has, so its other number options stay in
    // force.
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // -0.0 equals 0.0, so a negative zero is swapped for a plain one and cannot print as "-0". A
    // value such as -0.3 is not caught here, so callers must pass values that are already rounded.
    return plain.toString(value == 0.0 ? 0.0 : value, 'f', 0);
}

QString qtTenths(float value, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Widening first keeps the product exact, since a float's 24 bits times ten fit in a double.
    // 17.25f gives 172.5, a true tie, which goes to the even 172 and prints as 17.2.
    const double tenths = roundHalfEven(static_cast<double>(value) * 10.0);
    // 17.999956f gives 180 tenths, remainder 0, and so "18" rather than "18.0". For an infinity or
    // NaN the remainder is NaN, the test is false, and the last line writes the value.
    if (std::fmod(tenths, 10.0) == 0.0) {
        return qtWhole(tenths / 10.0, locale);
    }
    return plain.toString(tenths / 10.0, 'f', 1);
}

}  // namespace

class ReadoutTest : public QObject {
    Q_OBJECT
  private slots:
    void tenths_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("exact half to the even digit") << 17.25f << "17.2";
        QTest::newRow("exact half up to the even digit") << 0.75f << "0.8";
        QTest::newRow("negative exact half") << -0.25f << "-0.2";
        // 17.35f is 17.350000381..., above the half.
        QTest::newRow("float above a decimal half") << 17.35f << "17.4";
        // 0.35f is 0.349999994..., below the half.
        QTest::newRow("float below a decimal half") << 0.35f << "0.3";
        QTest::newRow("whole without decimals") << 18.0f << "18";
        QTest::newRow("rounds up to whole") << 17.999956f << "18";
        QTest::newRow("rounds to a negative whole") << -8.96f << "-9";
        QTest::newRow("negative tenth") << -9.5147f << "-9.5";
        QTest::newRow("zero from below") << -0.03f << "0";
        QTest::newRow("negative zero") << -0.0f << "0";
        // The float lies slightly beyond -0.05, so its tenths are just past -0.5 and round to -1,
        // not to zero.
        QTest::newRow("small negative that stays") << -0.05f << "-0.1";
        // From 8388608 (2^23) on, floats are whole. Ten times this value is 83886075, which a
        // float cannot hold: it would become 83886072 and show as 8388607.2.
        QTest::newRow("largest float with a half") << 8388607.5f << "8388607.5";
        QTest::newRow("every digit of a large float") << 1e30f << "1000000015047466219876688855040";
        QTest::newRow("largest float")
            << std::numeric_limits<float>::max() << "340282346638528859811704183484516925440";
    }
    void tenths() {
        QFETCH(float, value);
        QFETCH(QString, text);
        const QLocale c = QLocale::c();
        QCOMPARE(tenthsText(value, c), text);
        verifyPlain(tenthsText(value, c), c);
    }

    void tenthsInTheUsersFormat_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal comma") << 19.2365f << "19,2";
        QTest::newRow("whole") << 18.0f << "18";
        // With grouping this would read 12.345,5 in German.
        QTest::newRow("no group separator") << 12345.5f << "12345,5";
        QTest::newRow("large, no group separator") << 1e30f << "1000000015047466219876688855040";
        QTest::newRow("zero from below") << -0.04f << "0";
    }
    void tenthsInTheUsersFormat() {
        QFETCH(float, value);
        QFETCH(QString, text);
        const QLocale german(QLocale::German, QLocale::Germany);
        QCOMPARE(tenthsText(value, german), text);
        verifyPlain(tenthsText(value, german), german);
    }

    // Decimal separators, minus signs with direction marks or U+2212, digits of other
    // scripts (one outside the basic plane): the same texts as Qt's own formatting.
    void formatsWriteAsTheirLocale_data() {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"C", "de_DE", "es_ES", "sv_SE", "ar_EG", "fa_IR", "ps_AF", "mr_IN",
                                 "my_MM", "ccp", "ur_PK"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void formatsWriteAsTheirLocale() {
        QFETCH(QString, locale);
        const QLocale l(locale);
        const float inf = std::numeric_limits<float>::infinity();
        for (float v : {19.2365f, -9.5147f, 18.0f, -8.96f, -0.03f, 0.75f, 12345.5f, 1e30f, -1e30f,
                        8388607.5f, std::numeric_limits<float>::max(), inf, -inf,
                        std::numeric_limits<float>::quiet_NaN()}) {
            QCOMPARE(tenthsText(v, l), qtTenths(v, l));
        }
        // The list needs a single element type: 1.0 * inf turns the float infinity into a double
        // like the rest.
        for (double v : {0.0, -0.0, 90.0, -90.0, 1234567.0, -1e300, 1.7e308, 1.0 * inf, -1.0 * inf,
                         std::numeric_limits<double>::quiet_NaN()}) {
            QCOMPARE(wholeText(v, l), qtWhole(v, l));
        }
        // A float angle here and a double one on the next line, so both kinds are held to the
        // locale's minus sign and digits.
        QCOMPARE(wholeDegreesText(-1.5708f, l), qtWhole(-90, l));
        QCOMPARE(wholeDegreesText(-0.78539999999999999, l), qtWhole(-45, l));
    }

    // The format alone, as a page gives it: a decimal comma, an ASCII minus.
    void formatWithoutQt() {
        const NumberSymbols comma{",", "-", U'0'};
        QCOMPARE(tenthsText(-19.2365f, comma), std::string("-19,2"));
        QCOMPARE(tenthsText(17.999956f, comma), std::string("18"));
        QCOMPARE(wholeDegreesText(-1.5708f, comma), std::string("-90"));
        QCOMPARE(tenthsText(-0.04f, NumberSymbols{}), std::string("0"));
        // An exact tie: -42.5 tenths go to the even -42.
        QCOMPARE(tenthsText(-4.25f, NumberSymbols{}), std::string("-4.2"));
    }

    void defaultLocaleIsTheUsers() {
        // A default-constructed QLocale copies the current default, kept here to be put back
        // below.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString comma = tenthsText(19.2365f);
        QLocale::setDefault(QLocale::c());
        const QString point = tenthsText(19.2365f);
        // Put back before the comparisons: a failed QCOMPARE leaves the function at once, and
        // later tests would then run with the changed default.
        QLocale::setDefault(saved);
        QCOMPARE(comma, QStringLiteral("19,2"));
        QCOMPARE(point, QStringLiteral("19.2"));
    }

    void wholeDegreesOfFloatAngles_data() {
        QTest::addColumn<float>("degrees");
        QTest::addColumn<QString>("text");
        // The products come out a little off (89.999996, 119.99999) and still show whole.
        QTest::newRow("90") << 90.0f << "90";
        QTest::newRow("-90") << -90.0f << "-90";
        QTest::newRow("45") << 45.0f << "45";
        QTest::newRow("120") << 120.0f << "120";
        QTest::newRow("0") << 0.0f << "0";
        QTest::newRow("-0.4 shows no -0") << -0.4f << "0";
    }
    void wholeDegreesOfFloatAngles() {
        QFETCH(float, degrees);
        QFETCH(QString, text);
        const float radians = degreesToRadians(degrees);
        QCOMPARE(wholeDegreesText(radians, QLocale::c()), text);
    }

    // The product is a float for a float angle: these two round the other way when
    // the product is taken in double precision (0.50000000085, 12.4999999861).
    void wholeDegreesFromTheFloatProduct_data() {
        QTest::addColumn<float>("radians");
        QTest::addColumn<QString>("text");
        // Products taken in double would show "1" here and "12" in the next row.
        QTest::newRow("0.49999998 down") << 0.00872666668f << "0";
        QTest::newRow("12.50000015 up") << 0.218166664f << "13";
    }
    void wholeDegreesFromTheFloatProduct() {
        QFETCH(float, radians);
        QFETCH(QString, text);
        QCOMPARE(wholeDegreesText(radians, QLocale::c()), text);
    }

    void wholeDegreesOfDoubleAngles_data() {
        QTest::addColumn<double>("radians");
        QTest::addColumn<QString>("text");
        QTest::newRow("pi halved") << 1.5708 << "90";
        // 1.5 and 2.5 both give 2: rounding halves up would turn 2.5 into 3, rounding them down
        // would turn 1.5 into 1.
        QTest::newRow("1.5 up to even") << 0.026179999999999998 << "2";
        QTest::newRow("2.5 down to even") << 0.04363333333333333 << "2";
        QTest::newRow("3.5 up to even") << 0.061086666666666664 << "4";
        QTest::newRow("-4.5 to even") << -0.078539999999999999 << "-4";
        QTest::newRow("zero from below") << -1e-9 << "0";
    }
    void wholeDegreesOfDoubleAngles() {
        QFETCH(double, radians);
        QFETCH(QString, text);
        QCOMPARE(wholeDegreesText(radians, QLocale::c()), text);
    }

    // The rows above meant to be exact halves really are.
    void halfRowsAreHalves() {
        // These equalities need kPi to be 3.1416: 0.02618 * 180 is 4.7124, which is 1.5 * 3.1416.
        // With more digits of pi the 2.5 row would become about 2.500006 and show 3, so a change
        // to kPi means new rows.
        QVERIFY(0.026179999999999998 * 180.0 / kPi == 1.5);
        QVERIFY(0.04363333333333333 * 180.0 / kPi == 2.5);
        QVERIFY(0.061086666666666664 * 180.0 / kPi == 3.5);
        QVERIFY(-0.078539999999999999 * 180.0 / kPi == -4.5);
    }

    // Typed degrees go to radians and come back as whole degrees, however large.
    void hugeAngles_data() {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("digits");
        // 1e30 written out has 31 digits; 30 are expected because the trip through float radians
        // comes back slightly below it.
        QTest::newRow("1e30 degrees") << 1e30 << 30;
        QTest::newRow("-1e30 degrees") << -1e30 << 30;
        // The float product would overflow here.
        QTest::newRow("3e38 degrees") << 3e38 << 39;
    }
    void hugeAngles() {
        QFETCH(double, degrees);
        QFETCH(int, digits);
        // 3e38 degrees are about 5.2e36 radians. Times 180 that is 9.4e38, past the largest float
        // of about 3.4e38, although the final result would fit again.
        const float radians = degreesToRadians(degrees);
        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::English, QLocale::UnitedStates)}) {
            const QString text = wholeDegreesText(radians, locale);
            verifyPlain(text, locale);
            const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
            QVERIFY2(whole.match(text).hasMatch(), qPrintable(text));
            // The minus sign is not counted as a digit.
            QCOMPARE(text.size() - (degrees < 0 ? 1 : 0), digits);
            bool ok = false;
            // The pattern above has left only ASCII digits and a minus, so the C locale can read
            // the text whichever locale wrote it.
            const double back = QLocale::c().toDouble(text, &ok);
            QVERIFY(ok);
            // The tolerance is relative, because rounding the radians to float alone can shift the
            // value by about 6e-8 of its size.
            QVERIFY2(std::abs(back - degrees) <= 1e-6 * std::abs(degrees), qPrintable(text));
        }
    }
};

// Runs without an application object, which QLocale and QString do not need.
QTEST_APPLESS_MAIN(ReadoutTest)
#include "ReadoutTest.moc"
