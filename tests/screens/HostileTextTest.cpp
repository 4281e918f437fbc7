// Hostile texts in the inverse screen's editable boxes, under a decimal-point and a
// decimal-comma number format. Each text is read either as the number a user of that
// format means, or not at all, and then the step that reads it changes nothing (but a
// bar's own box, which takes the bar's value before anything is read).
//
// The same table is tried first on the reading functions and then on every editable box
// with every step that reads it, through the real screen: an accepted text must give
// exactly what the plain text of its number gives, a refused one must leave the screen,
// the shared pose, the gripper and the drawing untouched.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "AngleConversion.h"
#include "NumberReading.h"
#include "Readout.h"
#include "ScreenRig.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmDirecta.h"
#include "frmInversa.h"

using namespace cinematica;
using test::compareSnapshots;
using test::Snapshot;

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// One text and what it must read as in one number format: a number (kNone for none), and
// whether a target box (a float coordinate) and a joint box (degrees held as a float,
// and in radians as a float) take that number.
struct Case {
    const char* name;
    const char* locale;
    QString text;
    double number;
    bool coordinate;
    bool angle;
};

Case refused(const char* name, const char* locale, const QString& text) {
    return {name, locale, text, kNone, false, false};
}
Case number(const char* name, const char* locale, const QString& text, double value) {
    return {name, locale, text, value, true, true};
}

const QString kMegabyteOfNines = QString(1 << 20, QLatin1Char('9'));
const QString kMegabyteOfZerosThen18 = QString(1 << 20, QLatin1Char('0')) + QStringLiteral("18");
const QString kPaddedByAMegabyte =
    QString(1 << 19, QLatin1Char(' ')) + QStringLiteral("18") + QString(1 << 19, QLatin1Char(' '));

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const char* locale : {"en_US", "es_ES"}) {
        const bool comma = QLocale(QString::fromLatin1(locale)).decimalPoint() == u',';
        all.push_back(refused("1 MB of nines", locale, kMegabyteOfNines));
        // Nothing a user types into these boxes is that long: refused without reading it.
        all.push_back(refused("1 MB of zeros, then 18", locale, kMegabyteOfZerosThen18));
        all.push_back(refused("18 padded with 1 MB of spaces", locale, kPaddedByAMegabyte));
        // Other digits only where the user's format writes them.
        all.push_back(refused("Arabic-Indic digits", locale, QString::fromUtf8("١٨")));
        all.push_back(refused("fullwidth digits", locale, QString::fromUtf8("１８")));
        all.push_back(number("typographic minus", locale, QString::fromUtf8("−18"), -18));
        all.push_back(number("plus sign", locale, QStringLiteral("+18"), 18));
        // Beyond the float range: no coordinate, and no angle either, since grados keeps
        // the angle in degrees as a float.
        all.push_back({"1e39", locale, QStringLiteral("1e39"), 1e39, false, false});
        all.push_back(number("3e38", locale, QStringLiteral("3e38"), 3e38));
        all.push_back(refused("1e400", locale, QStringLiteral("1e400")));
        all.push_back(number("negative zero", locale, QStringLiteral("-0"), 0));
        all.push_back(refused("hexadecimal", locale, QStringLiteral("0x12")));
        all.push_back(number("surrounding spaces", locale, QStringLiteral("  18  "), 18));
        all.push_back(
            number("tab and no-break space", locale, QString::fromUtf8("\t18\u00a0"), 18));
        all.push_back(refused("two commas", locale, QStringLiteral("18,0,0")));
        all.push_back(refused("two points", locale, QStringLiteral("18.0.0")));
        all.push_back(refused("lone point", locale, QStringLiteral(".")));
        all.push_back(refused("lone comma", locale, QStringLiteral(",")));
        all.push_back(refused("lone minus", locale, QStringLiteral("-")));
        all.push_back(refused("empty", locale, QString()));
        all.push_back(refused("only spaces", locale, QStringLiteral("   ")));
        all.push_back(refused("nan", locale, QStringLiteral("nan")));
        all.push_back(refused("inf", locale, QStringLiteral("inf")));
        all.push_back(refused("letters after", locale, QStringLiteral("18abc")));
        all.push_back(refused("inner space", locale, QStringLiteral("1 8")));
        if (comma) {
            all.push_back(number("decimal comma", locale, QStringLiteral("18,5"), 18.5));
            all.push_back(refused("decimal point", locale, QStringLiteral("18.5")));
        } else {
            all.push_back(number("decimal point", locale, QStringLiteral("18.5"), 18.5));
            all.push_back(refused("decimal comma", locale, QStringLiteral("18,5")));
        }
        // Invisible direction marks around a minus sign, as right-to-left formats write
        // it, are no part of the number.
        all.push_back(number("left-to-right mark", locale, QString::fromUtf8("\u200e-18"), -18));
    }
    // Formats whose own digits or minus sign differ from the Latin ones.
    all.push_back(number("Arabic-Indic digits", "ar_EG", QString::fromUtf8("١٨"), 18));
    all.push_back(number("Arabic readout minus", "ar_EG", QString::fromUtf8("\u061c-٨٨"), -88));
    all.push_back(number("Arabic decimal", "ar_EG", QString::fromUtf8("١٨٫٥"), 18.5));
    all.push_back(number("Hebrew readout minus", "he_IL", QString::fromUtf8("\u200e-88"), -88));
    all.push_back(number("Persian readout minus", "fa_IR", QString::fromUtf8("\u200e−۸۸"), -88));
    return all;
}

const QStringList kBoxes = {QStringLiteral("txtX"),      QStringLiteral("txtY"),
                            QStringLiteral("txtZ"),      QStringLiteral("txtcintura"),
                            QStringLiteral("txthombro"), QStringLiteral("txtcodo"),
                            QStringLiteral("txtmuñeca")};
const QStringList kBars = {QStringLiteral("vsX"), QStringLiteral("vsY"), QStringLiteral("vsZ")};

// A started inverse screen, with its drawing log emptied.
struct Screen : test::InversaRig {
    Screen() {
        start();
        drawn.forget();
    }

    // One step: a bar one arrow step up, or a click.
    void run(const QString& step) {
        if (step.startsWith(QStringLiteral("vs"))) {
            arrowUp(step);
        } else {
            button(step)->click();
        }
    }
};

}  // namespace

class HostileTextTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void reading_data();
    void reading();
    void screensOwnTextsReadBack_data();
    void screensOwnTextsReadBack();
    void everyBoxAndStep_data();
    void everyBoxAndStep();
    void forwardStartReadsItsOwnTexts_data();
    void forwardStartReadsItsOwnTexts();
    void largestAnglesDrawFinitely_data();
    void largestAnglesDrawFinitely();
};

void HostileTextTest::reading_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("coordinate");
    QTest::addColumn<bool>("angle");
    for (const Case& c : cases()) {
        QTest::addRow("%s %s", c.locale, c.name)
            << QString::fromLatin1(c.locale) << c.text << c.number << c.coordinate << c.angle;
    }
}

void HostileTextTest::reading() {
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
    }
    const std::optional<float> single = readSingle(text);
    QCOMPARE(single.has_value(), coordinate);
    if (coordinate) {
        QCOMPARE(*single, static_cast<float>(number));
    }
    const std::optional<float> radians = readDegreesAsRadians(text);
    QCOMPARE(radians.has_value(), angle);
    if (angle) {
        QCOMPARE(*radians, degreesToRadians(number));
    }
}

void HostileTextTest::screensOwnTextsReadBack_data() {
    QTest::addColumn<QLocale>("locale");
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        QTest::addRow("%s", qPrintable(locale.name())) << locale;
    }
}

// Every text the screen writes into a box it reads later (the bars' values, the home
// targets, the joint readouts) must read back, in every number format Qt knows, as the
// number it shows: otherwise the gripper and Home steps would refuse the screen's own
// texts. Qt writes some formats' minus sign with a direction mark it will not read.
void HostileTextTest::screensOwnTextsReadBack() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    for (double whole : {-88.0, -30.0, -1.0, 0.0, 12.0, 18.0, 90.0}) {
        QCOMPARE(readNumber(wholeText(whole)), std::optional<double>(whole));
    }
    for (float radians : {degreesToRadians(-87.71), degreesToRadians(-4.98), 0.0f,
                          degreesToRadians(89.92), degreesToRadians(1e30)}) {
        const QString shown = wholeDegreesText(radians);
        const std::optional<double> read = readNumber(shown);
        QVERIFY2(read.has_value(), qPrintable(shown));
        QCOMPARE(*read, *readNumber(wholeDegreesText(radians, QLocale::c())));
    }
}

void HostileTextTest::forwardStartReadsItsOwnTexts_data() {
    screensOwnTextsReadBack_data();
}

// The forward screen's load step writes the home pose into its joint boxes in the user's
// number format, and "&Procesar" reads it back from there: in every format the arm must
// start at 0, 90, -90, 0 (in right-to-left formats the minus sign carries a direction
// mark).
void HostileTextTest::forwardStartReadsItsOwnTexts() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    Variables variables;
    ScreenSet screens(variables);
    frmDirecta& screen = screens.directa();
    screen.findChild<QPushButton*>(QStringLiteral("cmdIni"))->click();
    QCOMPARE(variables.grados, (std::array<float, 4>{0, 90, -90, 0}));
    QCOMPARE(variables.teta2, degreesToRadians(-90));
}

void HostileTextTest::everyBoxAndStep_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("meaning");
    for (const Case& c : cases()) {
        for (int box = 0; box < static_cast<int>(kBoxes.size()); ++box) {
            const bool target = box < 3;
            const bool taken = target ? c.coordinate : c.angle;
            const double meaning = taken ? c.number : kNone;
            // The target boxes are read by the three bars' steps, the joint boxes by
            // Home and the gripper.
            const QStringList steps =
                target ? kBars : QStringList{QStringLiteral("cmdHome"), QStringLiteral("cmdPinza")};
            for (const QString& step : steps) {
                QTest::addRow("%s %s, %s, %s", c.locale, c.name, qPrintable(kBoxes[box]),
                              qPrintable(step))
                    << QString::fromLatin1(c.locale) << box << step << c.text << meaning;
            }
        }
    }
}

void HostileTextTest::everyBoxAndStep() {
    QFETCH(QString, locale);
    QFETCH(int, box);
    QFETCH(QString, step);
    QFETCH(QString, text);
    QFETCH(double, meaning);
    QLocale::setDefault(QLocale(locale));

    Screen hostile;
    hostile.box(kBoxes[box])->setText(text);
    // A box holds at most its maximum length; that is the text the step sees.
    const QString held = hostile.box(kBoxes[box])->text();
    const Snapshot before = hostile.snapshot();
    hostile.run(step);
    const Snapshot after = hostile.snapshot();

    const int ownBox = static_cast<int>(kBars.indexOf(step));
    if (ownBox == box) {
        // The bar writes its value over the text before anything is read: the step runs
        // as on an untouched screen.
        Screen plain;
        plain.run(step);
        compareSnapshots(after, plain.snapshot());
        return;
    }
    if (std::isnan(meaning)) {
        // Refused: nothing changes, but a bar's own box, which shows the bar's value.
        QStringList skip;
        if (ownBox >= 0) {
            skip << kBoxes[ownBox];
            QCOMPARE(readNumber(after.boxes[kBoxes[ownBox]]),
                     std::optional<double>(after.bars[kBars[ownBox]]));
        }
        Snapshot expected = before;
        if (ownBox >= 0) {
            expected.bars[kBars[ownBox]] += 1;
        }
        compareSnapshots(after, expected, skip);
        return;
    }
    // Taken: exactly what the plain text of the number gives.
    Screen plain;
    plain.box(kBoxes[box])->setText(QLocale().toString(meaning, 'g', 17));
    const QString plainBefore = plain.box(kBoxes[box])->text();
    plain.run(step);
    const Snapshot expected = plain.snapshot();
    compareSnapshots(after, expected, {kBoxes[box]});
    // The typed box keeps its text unless the step writes it.
    const QString& name = kBoxes[box];
    if (expected.boxes[name] != plainBefore || after.boxes[name] != held) {
        QCOMPARE(after.boxes[name], expected.boxes[name]);
    }
}

// Huge angles in all four joint boxes at once: the scene sums three of them as floats,
// and whatever it hands to the surface must stay finite. The largest angle a box takes
// draws; 1.9e40 degrees, whose radians alone would fit a float but whose sum would not,
// is refused.
void HostileTextTest::largestAnglesDrawFinitely_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("draws");
    for (const QString& step : {QStringLiteral("cmdPinza"), QStringLiteral("cmdHome")}) {
        QTest::addRow("largest float, %s", qPrintable(step))
            << QStringLiteral("3.4028234e38") << step << true;
        QTest::addRow("1.9e40, %s", qPrintable(step)) << QStringLiteral("1.9e40") << step << false;
    }
}

void HostileTextTest::largestAnglesDrawFinitely() {
    QFETCH(QString, text);
    QFETCH(QString, step);
    QFETCH(bool, draws);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Screen screen;
    for (int box = 3; box < static_cast<int>(kBoxes.size()); ++box) {
        // The shoulder the other way, so that the sums grow both ways.
        screen.box(kBoxes[box])->setText(box == 4 ? QLatin1Char('-') + text : text);
    }
    screen.run(step);
    for (const SurfaceCall& call : screen.drawn.calls()) {
        QVERIFY(std::isfinite(call.a.x) && std::isfinite(call.a.y));
        QVERIFY(std::isfinite(call.b.x) && std::isfinite(call.b.y));
    }
    QCOMPARE(!screen.drawn.calls().empty(), draws);
}

QTEST_MAIN(HostileTextTest)
#include "HostileTextTest.moc"
