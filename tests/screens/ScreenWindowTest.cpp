// A screen hidden by the program gives back its window's backing store, which Qt would
// keep at the window's whole size (8 MB for a maximised screen at 1920 x 1080), and is
// painted afresh into a new one at its full size when it is shown again. The screen's
// state and place across hide and show are for the window system to keep, so they are
// checked under real window managers (real_window_test.sh on openbox and on mutter
// through XWayland, wayland_window_test.sh on mutter's Wayland).
#include <QBackingStore>
#include <QtTest>

#include "ScreenNamed.h"
#include "ScreenSet.h"
#include "Variables.h"

using namespace cinematica;

class ScreenWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void hiddenScreenGivesItsBackingStoreBack_data();
    void hiddenScreenGivesItsBackingStoreBack();
};

void ScreenWindowTest::hiddenScreenGivesItsBackingStoreBack_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("menu") << "frmPrincipal";
    QTest::newRow("forward") << "frmDirecta";
    QTest::newRow("inverse") << "frmInversa";
}

void ScreenWindowTest::hiddenScreenGivesItsBackingStoreBack() {
    QFETCH(QString, screen);
    Variables variables;
    ScreenSet screens(variables);
    QWidget& window = test::screenNamed(screens, screen);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.backingStore()->size(), window.size());
    for (int round = 0; round < 3; ++round) {
        window.hide();
        // Not at once: the hide may come from inside an event of the window itself.
        QCOMPARE(window.backingStore()->size(), window.size());
        QCoreApplication::processEvents();
        QCOMPARE(window.backingStore()->size(), QSize(1, 1));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.backingStore()->size(), window.size());
    }
}

QTEST_MAIN(ScreenWindowTest)
#include "ScreenWindowTest.moc"
