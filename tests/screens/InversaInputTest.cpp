#include <cmath>
#include <limits>

#include <QLocale>
#include <QTest>

#include "AngleConversion.h"
#include "NumberTexts.h"
#include "ScreenRig.h"

using namespace cinematica;
using namespace cinematica::test;

// Free text in the inverse screen's boxes. A step that reads a box holding no number in
// the user's number format changes nothing: no search, no drawing, no verdict, no pose,
// no gripper toggle; only the moved bar's own box takes the bar's value.
class InversaInputTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void typedText_data();
    void typedText();
    void everyTargetBoxIsRead_data();
    void everyTargetBoxIsRead();
    void everyJointBoxIsValidatedBeforeTheGripperToggles_data();
    void everyJointBoxIsValidatedBeforeTheGripperToggles();
};

namespace {

QStringList jointTextsOf(const Snapshot& s) {
    return {s.boxes["txtcintura"], s.boxes["txthombro"], s.boxes["txtcodo"], s.boxes["txtmuñeca"]};
}

QLocale localeNamed(const QString& name) {
    return name == "es" ? QLocale(QLocale::Spanish, QLocale::Spain)
                        : QLocale(QLocale::English, QLocale::UnitedStates);
}

}  // namespace

void InversaInputTest::typedText_data() {
    // What the text means in a target box (read as a float), for the gripper step and for
    // the Home step (joint boxes read as doubles, degrees to float radians, and for Home
    // back to float degrees); kNone: not a number for that step. The texts are those of
    // the number-reading table in the formats that write Latin digits, and short enough
    // for a box to hold them whole.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("gripper");
    QTest::addColumn<double>("home");
    const QStringList latin = {"en_US", "es_ES", "de_DE"};
    for (const NumberText& c : numberTexts()) {
        if (!latin.contains(QLatin1String(c.locale)) || c.text.size() > QLineEdit().maxLength()) {
            continue;
        }
        const double angle = c.angle ? c.number : kNone;
        QTest::addRow("%s %s", c.locale, c.name)
            << QString::fromLatin1(c.locale) << c.text << (c.coordinate ? c.number : kNone) << angle
            << angle;
    }
}

void InversaInputTest::typedText() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, target);
    QFETCH(double, gripper);
    QFETCH(double, home);
    QLocale::setDefault(QLocale(locale));

    // Target box: typed into txtY, read by the next move of vsZ.
    {
        InversaRig rig;
        rig.start();
        rig.box("txtY")->setText(text);
        const Snapshot before = rig.snapshot();
        rig.arrowUp("vsZ");
        QCOMPARE(rig.box("txtZ")->text(), QStringLiteral("13"));
        QCOMPARE(rig.box("txtY")->text(), text);
        if (std::isnan(target)) {
            compareSnapshots(rig.snapshot(), before, {"vsZ", "txtZ"});
        } else {
            const float y = float(target);
            const Solution s = BuscarSolucion(18, y, 13);
            QCOMPARE(rig.verdict()->text(), QString::fromUtf8(s.verdict()));
            QCOMPARE(rig.verdictColor(), s.found ? QColor(0, 255, 0) : QColor(255, 0, 0));
            QCOMPARE(rig.drawn.from(before.drawn.size()), searchDrawing(rig.variables, 18, y, 13));
            if (!s.found) {
                QCOMPARE(rig.jointTexts(), jointTextsOf(before));
            }
        }
    }

    // Joint box: typed into txthombro, read by the gripper button.
    {
        InversaRig rig;
        rig.start();
        rig.box("txthombro")->setText(text);
        const Snapshot before = rig.snapshot();
        rig.pinza();
        if (std::isnan(gripper)) {
            compareSnapshots(rig.snapshot(), before);
        } else {
            QCOMPARE(rig.button("cmdPinza")->text(), QStringLiteral("Abrir Pinza"));
            QCOMPARE(rig.variables.pinzaAbierta, std::int16_t{0});
            QCOMPARE(rig.drawn.from(before.drawn.size()),
                     poseDrawing(rig.variables, degreesToRadians(0), degreesToRadians(gripper),
                                 degreesToRadians(-88), degreesToRadians(-5)));
            QCOMPARE(rig.variables.grados, before.grados);
        }
    }

    // Joint box: typed into txthombro, read by Home.
    {
        InversaRig rig;
        rig.start();
        rig.bar("vsY")->setBarValue(2);
        rig.box("txthombro")->setText(text);
        const Snapshot before = rig.snapshot();
        rig.home();
        if (std::isnan(home)) {
            compareSnapshots(rig.snapshot(), before);
        } else {
            QCOMPARE(rig.variables.grados[1], radiansToDegrees(degreesToRadians(home)));
            const double codo = before.boxes["txtcodo"].toDouble();
            QCOMPARE(rig.variables.grados[2], radiansToDegrees(degreesToRadians(codo)));
            QCOMPARE(rig.variables.teta1, degreesToRadians(90));
            QCOMPARE(rig.bar("vsY")->barValue(), 0);
            QCOMPARE(rig.jointTexts(), QStringList({"0", "90", "-90", "0"}));
        }
    }
}

void InversaInputTest::everyTargetBoxIsRead_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<bool>("searches");  // the bar's own box is written over first
    QTest::newRow("txtX, vsY") << "txtX"
                               << "vsY" << false;
    QTest::newRow("txtX, vsZ") << "txtX"
                               << "vsZ" << false;
    QTest::newRow("txtY, vsX") << "txtY"
                               << "vsX" << false;
    QTest::newRow("txtZ, vsX") << "txtZ"
                               << "vsX" << false;
    QTest::newRow("txtZ, vsY") << "txtZ"
                               << "vsY" << false;
    QTest::newRow("txtX, vsX") << "txtX"
                               << "vsX" << true;
    QTest::newRow("txtZ, vsZ") << "txtZ"
                               << "vsZ" << true;
}

void InversaInputTest::everyTargetBoxIsRead() {
    QFETCH(QString, box);
    QFETCH(QString, bar);
    QFETCH(bool, searches);
    QLocale::setDefault(localeNamed("en"));
    InversaRig rig;
    rig.start();
    rig.box(box)->setText(QStringLiteral("x"));
    const Snapshot before = rig.snapshot();
    rig.arrowUp(bar);
    if (searches) {
        QVERIFY(rig.drawn.size() > before.drawn.size());
    } else {
        // Only the moved bar and its own box change.
        compareSnapshots(rig.snapshot(), before, {bar, "txt" + bar.mid(2)});
    }
}

void InversaInputTest::everyJointBoxIsValidatedBeforeTheGripperToggles_data() {
    QTest::addColumn<QString>("box");
    for (const char* name : {"txtcintura", "txthombro", "txtcodo", "txtmuñeca"}) {
        QTest::newRow(name) << QString::fromUtf8(name);
    }
}

void InversaInputTest::everyJointBoxIsValidatedBeforeTheGripperToggles() {
    QFETCH(QString, box);
    QLocale::setDefault(localeNamed("en"));
    for (const bool viaHome : {false, true}) {
        InversaRig rig;
        rig.start();
        rig.pinza();  // closed: the caption now reads "Abrir Pinza"
        rig.box(box)->setText(QStringLiteral("?"));
        const Snapshot before = rig.snapshot();
        if (viaHome) {
            rig.home();
        } else {
            rig.pinza();
        }
        compareSnapshots(rig.snapshot(), before);
    }
}

QTEST_MAIN(InversaInputTest)
#include "InversaInputTest.moc"
