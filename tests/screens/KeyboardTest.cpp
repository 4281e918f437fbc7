// The whole program driven by the keyboard alone: every key goes to the widget that
// holds the focus, as a user's keys do. Tab and Shift+Tab walk each screen's focus
// order, the access keys of the ampersand captions press their buttons, Space and
// Return press the focused button, and the arrow and page keys move the focused scroll bar the way
// its arrows do under the mouse (up raises the value).
#include <algorithm>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ScreenNamed.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmCreditos.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

using namespace cinematica;

class KeyboardTest : public QObject {
    Q_OBJECT

    Variables variables_;
    ScreenSet screens_{variables_};

    static QString focusName() {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("(none)");
    }

    // One key to whatever holds the focus; false when nothing does.
    static bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return false;
        QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
        return true;
    }

    // Alt and the letter that a caption's ampersand marks. The button answers as to a
    // click of its own, shown pressed for a moment first; this waits for that click.
    static bool accessKey(int letter) {
        if (!press(letter, Qt::AltModifier))
            return false;
        QWidget* window = QApplication::activeWindow();
        const auto pressedButton = [window] {
            if (!window)
                return false;
            const auto buttons = window->findChildren<QPushButton*>();
            return std::any_of(buttons.begin(), buttons.end(),
                               [](const QPushButton* b) { return b->isDown(); });
        };
        return QTest::qWaitFor([&] { return !pressedButton(); }, 2000);
    }

    // Presses Tab (or Shift+Tab) once per expected name and gives the names that held
    // the focus after each press.
    static QStringList walk(qsizetype presses, bool backwards = false) {
        QStringList seen;
        for (qsizetype i = 0; i < presses; ++i) {
            if (!press(backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                       backwards ? Qt::ShiftModifier : Qt::NoModifier))
                break;
            seen << focusName();
        }
        return seen;
    }

    // The focus order from the focused control once round and back to it, forwards and
    // backwards.
    static void checkFocusCycle(const QStringList& order) {
        QCOMPARE(focusName(), order.first());
        QStringList forwards = order.mid(1);
        forwards << order.first();
        QCOMPARE(walk(order.size()), forwards);
        // Shift+Tab from the first control goes to the last, then back down the order.
        QStringList expectedBack;
        for (qsizetype i = order.size() - 1; i >= 0; --i)
            expectedBack << order[i];
        QCOMPARE(walk(order.size(), true), expectedBack);
        QCOMPARE(focusName(), order.first());
    }

    // Tab until the named control holds the focus; false if it is not in the cycle.
    static bool focusByTab(const QString& name) {
        for (int i = 0; i < 40; ++i) {
            if (focusName() == name)
                return true;
            if (!press(Qt::Key_Tab))
                return false;
        }
        return false;
    }

    static bool onlyVisible(QWidget& window) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() != (w == &window))
                return false;
        }
        return true;
    }

  private slots:
    void initTestCase();
    void menuFocusOrder();
    void creditsAndBackBySpace();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void forwardScreenByKeys();
    void forwardBarsFollowTheArrowKeys_data();
    void forwardBarsFollowTheArrowKeys();
    void forwardHomeGripperAndLeave();
    void inverseScreenByKeys();
    void screensComeBackAsLeft();
    // Last: ending the program stops every later event loop of the test too.
    void menuSalirEndsTheProgram();
};

void KeyboardTest::initTestCase() {
    screens_.principal().show();
    QVERIFY(QTest::qWaitForWindowActive(&screens_.principal()));
}

void KeyboardTest::menuFocusOrder() {
    checkFocusCycle({"cmdCred", "cmdDirecta", "cmdInversa", "cmdSalir"});
}

void KeyboardTest::creditsAndBackBySpace() {
    QCOMPARE(focusName(), QStringLiteral("cmdCred"));
    QVERIFY(press(Qt::Key_Space));
    frmCreditos& creditos = screens_.creditos();
    QVERIFY(QTest::qWaitForWindowActive(&creditos));
    QVERIFY(onlyVisible(creditos));
    // "Menu principal" is the one control that takes the focus: Tab stays on it.
    QCOMPARE(focusName(), QStringLiteral("cmdSalir"));
    QCOMPARE(walk(2), QStringList({"cmdSalir", "cmdSalir"}));

    QVERIFY(press(Qt::Key_Space));
    QVERIFY(QTest::qWaitForWindowActive(&screens_.principal()));
    QVERIFY(onlyVisible(screens_.principal()));
    QCOMPARE(focusName(), QStringLiteral("cmdCred"));
}

void KeyboardTest::returnPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Return presses the focused button, there and back, as Space does; with Ctrl held it
// presses nothing.
void KeyboardTest::returnPressesTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QCOMPARE(focusName(), QStringLiteral("cmdCred"));
    QVERIFY(press(key, Qt::KeyboardModifiers(modifiers) | Qt::ControlModifier));
    QTest::qWait(300);
    QVERIFY(onlyVisible(screens_.principal()));

    QVERIFY(press(key, Qt::KeyboardModifiers(modifiers)));
    frmCreditos& creditos = screens_.creditos();
    QVERIFY(QTest::qWaitForWindowActive(&creditos));
    QVERIFY(onlyVisible(creditos));
    QCOMPARE(focusName(), QStringLiteral("cmdSalir"));

    QVERIFY(press(key, Qt::KeyboardModifiers(modifiers)));
    QVERIFY(QTest::qWaitForWindowActive(&screens_.principal()));
    QVERIFY(onlyVisible(screens_.principal()));
    QCOMPARE(focusName(), QStringLiteral("cmdCred"));
}

void KeyboardTest::forwardScreenByKeys() {
    QVERIFY(focusByTab("cmdDirecta"));
    QVERIFY(press(Qt::Key_Space));
    frmDirecta& directa = screens_.directa();
    QVERIFY(QTest::qWaitForWindowActive(&directa));
    QVERIFY(onlyVisible(directa));

    // Before the start only the read-only boxes can take the focus besides "&Procesar".
    checkFocusCycle(
        {"cmdIni", "txtmuñeca", "txtcodo", "txthombro", "txtcintura", "cy", "cz", "cx"});
    if (QTest::currentTestFailed())
        return;
    // "&Salir" is disabled, so Alt+S does nothing yet.
    QVERIFY(accessKey(Qt::Key_S));
    QVERIFY(directa.isVisible());

    // Alt+P presses "&Procesar" from wherever the focus is.
    QVERIFY(press(Qt::Key_Tab));
    QCOMPARE(focusName(), QStringLiteral("txtmuñeca"));
    QVERIFY(accessKey(Qt::Key_P));
    QVERIFY(!test::childNamed<QPushButton>(directa, "cmdIni")->isEnabled());
    QVERIFY(test::childNamed<QPushButton>(directa, "cmdSalir")->isEnabled());
    QCOMPARE(focusName(), QStringLiteral("txtmuñeca"));
    checkFocusCycle({"txtmuñeca", "txtcodo", "txthombro", "txtcintura", "cmdSalir", "vsCintura",
                     "vshombro", "vscodo", "vsmuñeca", "cy", "cz", "cx", "cmdHome", "cmdPinza"});
}

void KeyboardTest::forwardBarsFollowTheArrowKeys_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("change");
    // The waist's track step is 5, the other joints' 1; arrows step by 1 everywhere.
    QTest::newRow("waist up") << "vsCintura"
                              << "txtcintura" << int(Qt::Key_Up) << 1;
    QTest::newRow("waist down") << "vsCintura"
                                << "txtcintura" << int(Qt::Key_Down) << -1;
    QTest::newRow("waist page up") << "vsCintura"
                                   << "txtcintura" << int(Qt::Key_PageUp) << 5;
    QTest::newRow("waist page down") << "vsCintura"
                                     << "txtcintura" << int(Qt::Key_PageDown) << -5;
    QTest::newRow("shoulder up") << "vshombro"
                                 << "txthombro" << int(Qt::Key_Up) << 1;
    QTest::newRow("shoulder page down") << "vshombro"
                                        << "txthombro" << int(Qt::Key_PageDown) << -1;
    QTest::newRow("elbow up") << "vscodo"
                              << "txtcodo" << int(Qt::Key_Up) << 1;
    QTest::newRow("elbow page up") << "vscodo"
                                   << "txtcodo" << int(Qt::Key_PageUp) << 1;
    QTest::newRow("wrist down") << "vsmuñeca"
                                << "txtmuñeca" << int(Qt::Key_Down) << -1;
    QTest::newRow("wrist up") << "vsmuñeca"
                              << "txtmuñeca" << int(Qt::Key_Up) << 1;
}

// A key moves the bar as the mouse on its arrows and track does, the joint step runs
// (box and readouts follow) and the focus stays on the bar.
void KeyboardTest::forwardBarsFollowTheArrowKeys() {
    QFETCH(QString, bar);
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, change);
    frmDirecta& directa = screens_.directa();
    auto* vs = directa.findChild<VerticalBar*>(bar);
    auto* txt = directa.findChild<QLineEdit*>(box);
    QVERIFY(vs && txt);
    QVERIFY(focusByTab(bar));

    const int before = vs->barValue();
    const QString cyBefore = test::childNamed<QLineEdit>(directa, "cy")->text();
    const QString czBefore = test::childNamed<QLineEdit>(directa, "cz")->text();
    QVERIFY(press(key));
    QCOMPARE(vs->barValue(), before + change);
    QCOMPARE(txt->text(), QString::number(before + change));
    QCOMPARE(focusName(), bar);
    const int index = bar == "vsCintura" ? 0 : bar == "vshombro" ? 1 : bar == "vscodo" ? 2 : 3;
    QCOMPARE(variables_.grados[static_cast<std::size_t>(index)], float(before + change));
    // A waist turn keeps the height; every other joint changes it.
    if (index == 0) {
        QCOMPARE(test::childNamed<QLineEdit>(directa, "cz")->text(), czBefore);
    } else {
        QVERIFY(test::childNamed<QLineEdit>(directa, "cz")->text() != czBefore ||
                test::childNamed<QLineEdit>(directa, "cy")->text() != cyBefore);
    }

    // The mouse on the upper arrow moves it the same way as the Up key.
    if (key == Qt::Key_Up) {
        const int now = vs->barValue();
        QTest::mouseClick(vs, Qt::LeftButton, {}, QPoint(vs->width() / 2, 2));
        QCOMPARE(vs->barValue(), now + change);
    }
}

void KeyboardTest::forwardHomeGripperAndLeave() {
    frmDirecta& directa = screens_.directa();
    // Away from home first, from the keyboard: the elbow ten steps up.
    QVERIFY(focusByTab("vscodo"));
    for (int i = 0; i < 10; ++i)
        QVERIFY(press(Qt::Key_Up));
    QVERIFY(test::childNamed<VerticalBar>(directa, "vscodo")->barValue() != -90);

    QVERIFY(accessKey(Qt::Key_H));
    QCOMPARE(test::childNamed<VerticalBar>(directa, "vsCintura")->barValue(), 0);
    QCOMPARE(test::childNamed<VerticalBar>(directa, "vshombro")->barValue(), 90);
    QCOMPARE(test::childNamed<VerticalBar>(directa, "vscodo")->barValue(), -90);
    QCOMPARE(test::childNamed<VerticalBar>(directa, "vsmuñeca")->barValue(), 0);
    QCOMPARE(test::childNamed<QLineEdit>(directa, "txtcodo")->text(), QStringLiteral("-90"));

    // The gripper button has no access key: Tab to it and press Space, twice.
    auto* pinza = test::childNamed<QPushButton>(directa, "cmdPinza");
    QVERIFY(focusByTab("cmdPinza"));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(pinza->text(), QStringLiteral("Abrir Pinza"));
    QCOMPARE(variables_.pinzaAbierta, std::int16_t{0});
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(pinza->text(), QStringLiteral("Cerrar Pinza"));

    QVERIFY(accessKey(Qt::Key_S));
    QVERIFY(QTest::qWaitForWindowActive(&screens_.principal()));
    QVERIFY(onlyVisible(screens_.principal()));
}

void KeyboardTest::inverseScreenByKeys() {
    QVERIFY(focusByTab("cmdInversa"));
    QVERIFY(press(Qt::Key_Space));
    frmInversa& inversa = screens_.inversa();
    QVERIFY(QTest::qWaitForWindowActive(&inversa));
    QVERIFY(onlyVisible(inversa));
    QCOMPARE(focusName(), QStringLiteral("cmdIni"));

    QVERIFY(accessKey(Qt::Key_I));
    auto* lblSol = test::childNamed<QLabel>(inversa, "lblSol");
    QCOMPARE(lblSol->text(), QStringLiteral("SI hay solución"));
    QVERIFY(!test::childNamed<QPushButton>(inversa, "cmdIni")->isEnabled());
    if (focusName() != QStringLiteral("txtmuñeca"))
        QVERIFY(focusByTab("txtmuñeca"));
    checkFocusCycle({"txtmuñeca", "txtcodo", "txthombro", "txtcintura", "cmdSalir", "txtY", "txtZ",
                     "txtX", "cmdHome", "MSComm1", "vsX", "vsY", "vsZ", "cmdPinza"});
    if (QTest::currentTestFailed())
        return;

    // One step up on vsY by the keyboard: target (18, 1, 12).
    QVERIFY(focusByTab("vsY"));
    QVERIFY(press(Qt::Key_Up));
    QCOMPARE(test::childNamed<QLineEdit>(inversa, "txtY")->text(), QStringLiteral("1"));
    QCOMPARE(lblSol->text(), QStringLiteral("SI hay solución"));
    QCOMPARE(test::childNamed<QLineEdit>(inversa, "txtcintura")->text(), QStringLiteral("3"));
    QCOMPARE(test::childNamed<QLineEdit>(inversa, "txtcodo")->text(), QStringLiteral("-86"));

    // Typing into a target box, then a bar: the search takes the typed y.
    QVERIFY(focusByTab("txtY"));
    QVERIFY(press(Qt::Key_A, Qt::ControlModifier));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("40"));
    QCOMPARE(test::childNamed<QLineEdit>(inversa, "txtY")->text(), QStringLiteral("40"));
    QVERIFY(focusByTab("vsZ"));
    QVERIFY(press(Qt::Key_Up));
    QCOMPARE(lblSol->text(), QStringLiteral("NO hay solución"));
    QCOMPARE(test::childNamed<VerticalBar>(inversa, "vsY")->barValue(), 1);

    // Page Down on vsX moves it down by its track step of 1, as its track does.
    QVERIFY(focusByTab("vsX"));
    const int x = test::childNamed<VerticalBar>(inversa, "vsX")->barValue();
    QVERIFY(press(Qt::Key_PageDown));
    QCOMPARE(test::childNamed<VerticalBar>(inversa, "vsX")->barValue(), x - 1);

    // Home brings the target back to (18, 0, 12) and the arm home.
    QVERIFY(accessKey(Qt::Key_H));
    QCOMPARE(test::childNamed<QLineEdit>(inversa, "txtY")->text(), QStringLiteral("0"));
    QCOMPARE(test::childNamed<QLineEdit>(inversa, "txtcodo")->text(), QStringLiteral("-90"));
    QCOMPARE(lblSol->text(), QStringLiteral("SI hay solución"));

    QVERIFY(focusByTab("cmdPinza"));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(test::childNamed<QPushButton>(inversa, "cmdPinza")->text(),
             QStringLiteral("Abrir Pinza"));

    QVERIFY(accessKey(Qt::Key_S));
    QVERIFY(QTest::qWaitForWindowActive(&screens_.principal()));
    QVERIFY(onlyVisible(screens_.principal()));
}

// Coming back by the keyboard finds each screen as it was left.
void KeyboardTest::screensComeBackAsLeft() {
    QVERIFY(focusByTab("cmdDirecta"));
    QVERIFY(press(Qt::Key_Space));
    frmDirecta& directa = screens_.directa();
    QVERIFY(QTest::qWaitForWindowActive(&directa));
    QVERIFY(!test::childNamed<QPushButton>(directa, "cmdIni")->isEnabled());
    QCOMPARE(test::childNamed<QLineEdit>(directa, "txthombro")->text(), QStringLiteral("90"));
    // The inverse screen closed the gripper last; this screen's caption is its own.
    QCOMPARE(test::childNamed<QPushButton>(directa, "cmdPinza")->text(),
             QStringLiteral("Cerrar Pinza"));
    QVERIFY(accessKey(Qt::Key_S));
    QVERIFY(QTest::qWaitForWindowActive(&screens_.principal()));
}

void KeyboardTest::menuSalirEndsTheProgram() {
    frmPrincipal& menu = screens_.principal();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QEventLoop loop;
    bool timedOut = false;
    // Alt+S runs inside the loop, as a user's key would reach the running program.
    QTimer::singleShot(0, &menu, [] { press(Qt::Key_S, Qt::AltModifier); });
    QTimer::singleShot(5000, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    loop.exec();
    QVERIFY2(!timedOut, "Alt+S on the menu did not end the program");
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
