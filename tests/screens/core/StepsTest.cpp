#include <QLocale>
#include <QTest>

#include <random>
#include <string>
#include <vector>

#include "ScreenRig.h"
#include "CreditosSteps.h"
#include "DirectaSteps.h"
#include "FakeScreen.h"
#include "InversaSteps.h"
#include "PlainNumberLocale.h"
#include "PrincipalSteps.h"
#include "QtColor.h"
#include "ScreenLayout.h"

using namespace cinematica;
using namespace cinematica::test;

// The screens' steps run on controls that know no toolkit, as a web page binds them,
// held event by event to the Qt screens given the same events: the same texts,
// captions, enabled states, bar values, verdict and colour, shared pose and model, and
// the same drawing. Both start from their layout tables, so the tables' first states are
// held to the Qt screens too.
class StepsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void inversaSessions_data() { sessions(); }
    void inversaSessions();
    void directaSessions_data() { sessions(); }
    void directaSessions();
    void menuAndCreditsNavigate();
    void barNotifiesOnlyRealChanges();

  private:
    static void sessions();
};

namespace {

// The inverse screen's steps on fake controls, in the C locale's number symbols.
struct CoreInversa {
    Variables variables;
    FakeControls c{inversaLayout()};
    FakeArea area;
    FakeNavigation navigation;
    PlainNumberLocale locale;
    InversaSteps steps{
        variables, locale, area, navigation,
        InversaSteps::Controls{c.button("cmdIni"), c.button("cmdHome"), c.button("cmdPinza"),
                               c.button("cmdSalir"), c.bar("vsX"), c.bar("vsY"), c.bar("vsZ"),
                               c.box("txtX"), c.box("txtY"), c.box("txtZ"), c.box("txtcintura"),
                               c.box("txthombro"), c.box("txtcodo"), c.box("txtmuñeca"),
                               c.label("lblSol")}};
};

struct CoreDirecta {
    Variables variables;
    FakeControls c{directaLayout()};
    FakeArea area;
    FakeNavigation navigation;
    PlainNumberLocale locale;
    DirectaSteps steps{
        variables, locale, area, navigation,
        DirectaSteps::Controls{c.button("cmdIni"), c.button("cmdHome"), c.button("cmdSalir"),
                               c.button("cmdPinza"), c.bar("vsCintura"), c.bar("vshombro"),
                               c.bar("vscodo"), c.bar("vsmuñeca"), c.box("txtcintura"),
                               c.box("txthombro"), c.box("txtcodo"), c.box("txtmuñeca"),
                               c.box("cx"), c.box("cy"), c.box("cz")}};
    CoreDirecta() { steps.loadStep(); }
};

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Everything both sides show and share, compared; the drawings since the last check.
template <class Rig, class Core>
void compareScreens(Rig& rig, Core& core, const char* event) {
    for (const auto& [name, box] : core.c.boxes) {
        QVERIFY2(rig.text(q(name)) == q(box->content), event);
    }
    for (const auto& [name, bar] : core.c.bars) {
        QVERIFY2(rig.bar(q(name))->barValue() == bar->value(), event);
        QVERIFY2(rig.bar(q(name))->isEnabled() == bar->isEnabled(), event);
        QVERIFY2(rig.bar(q(name))->topEnd() == bar->topEnd(), event);
        QVERIFY2(rig.bar(q(name))->bottomEnd() == bar->bottomEnd(), event);
    }
    for (const auto& [name, button] : core.c.buttons) {
        QVERIFY2(rig.button(q(name))->text() == q(button->caption), event);
        QVERIFY2(rig.button(q(name))->isEnabled() == button->enabled, event);
    }
    for (const auto& [name, label] : core.c.labels) {
        QVERIFY2(rig.template get<QLabel>(q(name))->text() == q(label->caption), event);
    }
    QCOMPARE(rig.variables.grados, core.variables.grados);
    QCOMPARE(rig.variables.teta0, core.variables.teta0);
    QCOMPARE(rig.variables.teta1, core.variables.teta1);
    QCOMPARE(rig.variables.teta2, core.variables.teta2);
    QCOMPARE(rig.variables.teta3, core.variables.teta3);
    QCOMPARE(rig.variables.pinzaAbierta, core.variables.pinzaAbierta);
    QCOMPARE(rig.variables.modeloX, core.variables.modeloX);
    QCOMPARE(rig.variables.modeloY, core.variables.modeloY);
    QCOMPARE(rig.variables.modeloZ, core.variables.modeloZ);
    QCOMPARE(rig.drawn.calls(), core.area.drawn.calls());
    rig.drawn.forget();
    core.area.drawn.forget();
}

// The same click on both sides; a disabled button takes none.
template <class Rig, class Core>
void click(Rig& rig, Core& core, const char* name) {
    rig.button(QString::fromUtf8(name))->click();
    core.c.button(name).click();
}

// A user's move of an enabled bar to a value, on both sides.
template <class Rig, class Core>
void move(Rig& rig, Core& core, const std::string& name, int value) {
    VerticalBar* bar = rig.bar(q(name));
    if (bar->isEnabled()) {
        bar->setBarValue(value);
        core.c.bar(name).userMoved(value);
    }
}

// The texts a user may type into a box of the inverse screen.
const std::vector<std::string> kTypedTexts = {"5",    "-3",  "18.5", "abc", "",     "1e3",
                                              "22.1", " 7 ", "1e39", "-0",  "18,5", "0",
                                              "12",   "-45", "120",  "nan", "3e38"};

}  // namespace

void StepsTest::sessions() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 24; ++seed) {
        QTest::addRow("session %u", seed) << seed;
    }
}

void StepsTest::inversaSessions() {
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    const auto pick = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    InversaRig rig;
    CoreInversa core;
    compareScreens(rig, core, "created");
    const char* const bars[] = {"vsX", "vsY", "vsZ"};
    const char* const boxes[] = {"txtX",      "txtY",    "txtZ",     "txtcintura",
                                 "txthombro", "txtcodo", "txtmuñeca"};
    // Most sessions start at once; the others try their controls before the start.
    if (seed % 4 != 0) {
        click(rig, core, "cmdIni");
        compareScreens(rig, core, "start");
    }
    for (int event = 0; event < 60; ++event) {
        switch (pick(6)) {
            case 0:
                click(rig, core, "cmdHome");
                compareScreens(rig, core, "home");
                break;
            case 1:
                click(rig, core, "cmdPinza");
                compareScreens(rig, core, "gripper");
                break;
            case 2:
            case 3: {
                const std::string bar = bars[pick(3)];
                const int value =
                    rig.bar(q(bar))->barValue() + (pick(2) == 0 ? 1 : -1) * (1 + pick(3));
                move(rig, core, bar, value);
                compareScreens(rig, core, "bar");
                break;
            }
            case 4: {
                const std::string box = boxes[pick(7)];
                const std::string& text = kTypedTexts[pick(int(kTypedTexts.size()))];
                rig.box(q(box))->setText(q(text));
                core.c.box(box).setText(text);
                compareScreens(rig, core, "typed");
                break;
            }
            default:
                click(rig, core, pick(8) == 0 ? "cmdSalir" : "cmdIni");
                compareScreens(rig, core, "leave or start");
                break;
        }
        if (QTest::currentTestFailed()) {
            qInfo("event %d of session %u", event, seed);
            return;
        }
        QCOMPARE(rig.verdictColor(), core.c.label("lblSol").color == kNoColor
                                         ? colorFromBgr(inversaLayout().control("lblSol").textColor)
                                         : colorFromBgr(core.c.label("lblSol").color));
    }
}

void StepsTest::directaSessions() {
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    const auto pick = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    DirectaRig rig;
    CoreDirecta core;
    // The rig logs the drawing from the end of the load step on.
    core.area.drawn.forget();
    compareScreens(rig, core, "loaded");
    const char* const bars[] = {"vsCintura", "vshombro", "vscodo", "vsmuñeca"};
    if (seed % 4 != 0) {
        click(rig, core, "cmdIni");
        compareScreens(rig, core, "start");
    }
    for (int event = 0; event < 60; ++event) {
        switch (pick(5)) {
            case 0:
                click(rig, core, "cmdHome");
                compareScreens(rig, core, "home");
                break;
            case 1:
                click(rig, core, "cmdPinza");
                compareScreens(rig, core, "gripper");
                break;
            case 2:
            case 3: {
                const std::string bar = bars[pick(4)];
                const int now = rig.bar(q(bar))->barValue();
                // An arrow, the track, or the thumb let go anywhere, even past an end.
                const int step = pick(3) == 0 ? rig.bar(q(bar))->pageStep() : 1;
                const int value =
                    pick(4) == 0 ? now + pick(200) - 100 : now + (pick(2) == 0 ? step : -step);
                move(rig, core, bar, value);
                compareScreens(rig, core, "bar");
                break;
            }
            default:
                click(rig, core, pick(8) == 0 ? "cmdSalir" : "cmdIni");
                compareScreens(rig, core, "leave or start");
                break;
        }
        if (QTest::currentTestFailed()) {
            qInfo("event %d of session %u", event, seed);
            return;
        }
    }
}

void StepsTest::menuAndCreditsNavigate() {
    FakeNavigation navigation;
    FakeControls menu(principalLayout());
    const PrincipalSteps principal(
        navigation, {menu.button("cmdCred"), menu.button("cmdDirecta"), menu.button("cmdInversa"),
                     menu.button("cmdSalir")});
    FakeControls credits(creditosLayout());
    const CreditosSteps creditos(navigation, {credits.button("cmdSalir")});

    menu.button("cmdCred").click();
    credits.button("cmdSalir").click();
    menu.button("cmdDirecta").click();
    menu.button("cmdInversa").click();
    using S = ScreenName;
    const std::vector<std::pair<S, S>> expected = {{S::principal, S::creditos},
                                                   {S::creditos, S::principal},
                                                   {S::principal, S::directa},
                                                   {S::principal, S::inversa}};
    QVERIFY(navigation.moves == expected);
    QVERIFY(!navigation.ended);
    menu.button("cmdSalir").click();
    QVERIFY(navigation.ended);
    QCOMPARE(navigation.moves.size(), expected.size());
}

// The cascade the steps rely on: setting a bar runs its step inside the assignment, once,
// and only when the value changes, also when a new end pulls the value inside.
void StepsTest::barNotifiesOnlyRealChanges() {
    CoreInversa core;
    core.c.button("cmdIni").click();
    const std::size_t drawnAfterStart = core.area.drawn.calls().size();
    // The start's cascade: vsX 22 -> 18 and vsZ 9 -> 12 search; vsY stays at 0.
    QCOMPARE(core.c.label("lblSol").caption, std::string("SI hay solución"));
    QCOMPARE(core.c.box("txtcintura").content, std::string("0"));
    QCOMPARE(core.c.box("txthombro").content, std::string("90"));
    QCOMPARE(core.c.box("txtcodo").content, std::string("-88"));
    QCOMPARE(core.c.box("txtmuñeca").content, std::string("-5"));
    // Home with the bars already at 18, 0, 12 runs no search: one drawing, no more.
    core.c.button("cmdHome").click();
    const auto clears = std::count_if(
        core.area.drawn.calls().begin() + long(drawnAfterStart), core.area.drawn.calls().end(),
        [](const SurfaceCall& call) { return call.kind == SurfaceCall::Kind::Clear; });
    QCOMPARE(clears, 1);
    // A bar set to the value it has runs nothing; one beyond its end stops there, once.
    core.c.box("txtY").setText("typed");
    core.c.bar("vsY").setValue(0);
    QCOMPARE(core.c.box("txtY").content, std::string("typed"));
    core.c.bar("vsY").setValue(99);
    QCOMPARE(core.c.bar("vsY").value(), 30);
    QCOMPARE(core.c.box("txtY").content, std::string("30"));
    core.c.box("txtY").setText("typed");
    core.c.bar("vsY").setTopEnd(10);
    QCOMPARE(core.c.box("txtY").content, std::string("10"));
}

QTEST_MAIN(StepsTest)
#include "StepsTest.moc"
