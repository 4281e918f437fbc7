// Hostile texts in the inverse screen's editable boxes, in the number formats of the
// number-reading table (NumberTexts.h). Each text is read either as the number a user of
// that format means, or not at all, and then the step that reads it changes nothing (but
// a bar's own box, which takes the bar's value before anything is read).
//
// The number-reading test holds the reading functions to the table; here every editable
// box with every step that reads it is, through the real screen: an accepted text must
// give exactly what the plain text of its number gives, a refused one must leave the
// screen, the shared pose, the gripper and the drawing untouched.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "AngleConversion.h"
#include "LocaleReadout.h"
#include "NumberReading.h"
#include "NumberTexts.h"
#include "ScreenRig.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmDirecta.h"
#include "frmInversa.h"

using namespace cinematica;
using test::compareSnapshots;
using test::kNone;
using test::Snapshot;

namespace {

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

    void screensOwnTextsReadBack_data();
    void screensOwnTextsReadBack();
    void everyBoxAndStep_data();
    void everyBoxAndStep();
    void forwardStartReadsItsOwnTexts_data();
    void forwardStartReadsItsOwnTexts();
    void largestAnglesDrawFinitely_data();
    void largestAnglesDrawFinitely();
};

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
    for (const test::NumberText& c : test::numberTexts()) {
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
