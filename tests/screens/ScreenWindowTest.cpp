// A screen's window across hide and show, on Qt's offscreen platform: a maximised
// kinematics screen comes back maximised, at the maximised size, with the normal
// geometry it had (its client area centred), and in between the hidden screen holds no
// backing store of its size. (real_window_test.sh checks the same, and a restored and
// moved screen, under a window manager.)
#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "ScreenSet.h"
#include "ScreenNamed.h"
#include "Twips.h"
#include "Variables.h"

using namespace cinematica;

class ScreenWindowTest : public QObject {
    Q_OBJECT

    static QRect centred(QSize size) {
        QRect rect(QPoint(0, 0), size);
        rect.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
        return rect;
    }

    // Hidden by the program, with the event loop run (as it runs while the user is on
    // another screen), then shown again.
    static void hideAndShow(QWidget& screen, bool runEventsBetween = true) {
        screen.hide();
        if (runEventsBetween) {
            QCoreApplication::processEvents();
            QCOMPARE(screen.backingStore()->size(), QSize(1, 1));
            QCoreApplication::processEvents();
        }
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(screen.backingStore()->size(), screen.size());
    }

  private slots:
    void maximisedComesBackMaximised_data();
    void maximisedComesBackMaximised();
};

void ScreenWindowTest::maximisedComesBackMaximised_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("normalTwips");
    QTest::addColumn<bool>("runEventsBetween");
    QTest::newRow("forward") << "frmDirecta" << QSize(10125, 7275) << true;
    QTest::newRow("inverse") << "frmInversa" << QSize(11265, 7575) << true;
    QTest::newRow("forward, shown again at once") << "frmDirecta" << QSize(10125, 7275) << false;
}

void ScreenWindowTest::maximisedComesBackMaximised() {
    QFETCH(QString, screen);
    QFETCH(QSize, normalTwips);
    QFETCH(bool, runEventsBetween);
    Variables variables;
    ScreenSet screens(variables);
    QWidget& window = test::screenNamed(screens, screen);
    const QRect normal = centred(twipsSize(normalTwips.width(), normalTwips.height()));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isMaximized());
    const QRect maximised = window.geometry();
    QVERIFY(maximised.contains(normal));
    QCOMPARE(window.normalGeometry(), normal);
    for (int round = 0; round < 3; ++round) {
        hideAndShow(window, runEventsBetween);
        QVERIFY(window.isMaximized());
        QCOMPARE(window.normalGeometry(), normal);
        QCOMPARE(window.geometry(), maximised);
    }
}

QTEST_MAIN(ScreenWindowTest)
#include "ScreenWindowTest.moc"
