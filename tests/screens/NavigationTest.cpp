// The program's screens as a whole: the menu at start, one screen visible at a time,
// one instance of each screen kept with its state, the close boxes, and "&Salir"
// ending the program from inside the running event loop.
#include <QBackingStore>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "KinematicsScreen.h"
#include "ScreenRig.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmCreditos.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

using namespace cinematica;

namespace {

// Writes down the hide and show events of the windows it watches, in order.
class ShowHideLog : public QObject {
  public:
    QStringList events;
    void watch(QWidget& w) { w.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Show) {
            events << QString("%1 %2").arg(event->type() == QEvent::Hide ? "hide" : "show",
                                           watched->objectName());
        }
        return false;
    }
};

}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Variables> variables_;
    std::unique_ptr<ScreenSet> screens_;

    frmPrincipal& menu() { return screens_->principal(); }
    void clickMenu(const char* name) {
        QTest::mouseClick(menu().findChild<QPushButton*>(name), Qt::LeftButton);
    }
    QList<QWidget*> visibleScreens() {
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !w->inherits("QTipLabel")) {
                shown << w;
            }
        }
        return shown;
    }
    // Runs the event loop with `action` queued in it; returns the loop's exit code, or
    // -1 when the loop was still running after two seconds.
    int runLoopWith(std::function<void()> action) {
        QTimer::singleShot(0, std::move(action));
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(2000);
        return QCoreApplication::exec();
    }

  private slots:
    void init() {
        variables_ = std::make_unique<Variables>();
        screens_ = std::make_unique<ScreenSet>(*variables_);
        menu().show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu()));
    }
    void cleanup() {
        screens_.reset();
        variables_.reset();
    }

    void startShowsOnlyTheMenuCentredWithFocusOnCreditos();
    void eachScreenGoesAndComesBack_data();
    void eachScreenGoesAndComesBack();
    void creditsTwiceIsTheSameScreen();
    void currentScreenIsHiddenBeforeTheNextIsShown();
    void closeBoxesOfOtherScreensGoBackToMenu_data();
    void closeBoxesOfOtherScreensGoBackToMenu();
    void leftKinematicsScreenGivesBackItsBackingStore_data();
    void leftKinematicsScreenGivesBackItsBackingStore();
    void hiddenMenuAndCreditsGiveBackTheirBackingStores();
    void salirEndsTheProgram();
    void menuCloseBoxEndsTheProgram();
};

void NavigationTest::startShowsOnlyTheMenuCentredWithFocusOnCreditos() {
    QCOMPARE(visibleScreens(), QList<QWidget*>{&menu()});
    QVERIFY(!screens_->hasCreditos());
    QVERIFY(!screens_->hasDirecta());
    QVERIFY(!screens_->hasInversa());
    const QPoint centre = menu().screen()->availableGeometry().center();
    const QPoint at = menu().frameGeometry().center();
    QVERIFY2((at - centre).manhattanLength() <= 1,
             qPrintable(QString("menu centred at %1,%2, screen centre %3,%4")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(centre.x())
                            .arg(centre.y())));
    QCOMPARE(menu().focusWidget(), menu().findChild<QWidget*>("cmdCred"));
    QVERIFY(menu().isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), menu().findChild<QWidget*>("cmdCred"));
}

void NavigationTest::eachScreenGoesAndComesBack_data() {
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("startFirst");  // a kinematics screen's way back needs a start
    QTest::addColumn<QString>("backButton");

    QTest::newRow("credits") << "cmdCred"
                             << "frmCreditos" << false << "cmdSalir";
    QTest::newRow("forward") << "cmdDirecta"
                             << "frmDirecta" << true << "cmdSalir";
    QTest::newRow("inverse") << "cmdInversa"
                             << "frmInversa" << true << "cmdSalir";
}

void NavigationTest::eachScreenGoesAndComesBack() {
    QFETCH(QString, menuButton);
    QFETCH(QString, screen);
    QFETCH(bool, startFirst);
    QFETCH(QString, backButton);

    clickMenu(menuButton.toUtf8().constData());
    QList<QWidget*> shown = visibleScreens();
    QCOMPARE(shown.size(), 1);
    QWidget* target = shown.front();
    QCOMPARE(target->objectName(), screen);
    QVERIFY(!menu().isVisible());

    if (startFirst) {
        // Before the start step the way back is disabled: a click leaves the screen up.
        QTest::mouseClick(target->findChild<QPushButton*>(backButton), Qt::LeftButton);
        QCOMPARE(visibleScreens(), QList<QWidget*>{target});
        QTest::mouseClick(target->findChild<QPushButton*>("cmdIni"), Qt::LeftButton);
    }
    QTest::mouseClick(target->findChild<QPushButton*>(backButton), Qt::LeftButton);
    QCOMPARE(visibleScreens(), QList<QWidget*>{&menu()});
    QVERIFY(!target->isVisible());
}

void NavigationTest::creditsTwiceIsTheSameScreen() {
    clickMenu("cmdCred");
    frmCreditos* first = &screens_->creditos();
    QVERIFY(first->isVisible());
    QTest::mouseClick(first->findChild<QPushButton*>("cmdSalir"), Qt::LeftButton);
    QVERIFY(!first->isVisible());
    QVERIFY(menu().isVisible());
    clickMenu("cmdCred");
    QCOMPARE(&screens_->creditos(), first);
    QVERIFY(first->isVisible());
    const QWidgetList all = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(all.begin(), all.end(),
                           [](QWidget* w) { return w->inherits("cinematica::frmCreditos"); }),
             1);
}

void NavigationTest::currentScreenIsHiddenBeforeTheNextIsShown() {
    ShowHideLog log;
    log.watch(menu());
    log.watch(screens_->creditos());  // created here, before it is first shown
    clickMenu("cmdCred");
    QTest::mouseClick(screens_->creditos().findChild<QPushButton*>("cmdSalir"), Qt::LeftButton);
    QCOMPARE(log.events, (QStringList{"hide frmPrincipal", "show frmCreditos", "hide frmCreditos",
                                      "show frmPrincipal"}));
}

void NavigationTest::closeBoxesOfOtherScreensGoBackToMenu_data() {
    QTest::addColumn<QString>("menuButton");
    QTest::newRow("credits") << "cmdCred";
    QTest::newRow("forward, not started") << "cmdDirecta";
    QTest::newRow("inverse") << "cmdInversa";
}

void NavigationTest::closeBoxesOfOtherScreensGoBackToMenu() {
    QFETCH(QString, menuButton);
    clickMenu(menuButton.toUtf8().constData());
    QWidget* target = visibleScreens().front();
    QVERIFY(target != &menu());
    QVERIFY(!target->close());
    QCOMPARE(visibleScreens(), QList<QWidget*>{&menu()});
    // Opened again, it is the same window.
    clickMenu(menuButton.toUtf8().constData());
    QCOMPARE(visibleScreens(), QList<QWidget*>{target});
}

void NavigationTest::leftKinematicsScreenGivesBackItsBackingStore_data() {
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("barName");
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("forward, Salir") << "cmdDirecta"
                                    << "vscodo" << false;
    QTest::newRow("forward, close box") << "cmdDirecta"
                                        << "vshombro" << true;
    QTest::newRow("inverse, Salir") << "cmdInversa"
                                    << "vsX" << false;
    QTest::newRow("inverse, close box") << "cmdInversa"
                                        << "vsZ" << true;
}

// A kinematics screen that was left, by "&Salir" or by its close box, is hidden and kept:
// it keeps its native window but holds no backing store of its size once the event loop
// has run, and opened again it is painted into a full one, maximised, with every control,
// the shared state and the focus as it left them, and nothing drawn on the way.
void NavigationTest::leftKinematicsScreenGivesBackItsBackingStore() {
    QFETCH(QString, menuButton);
    QFETCH(QString, barName);
    QFETCH(bool, byCloseBox);

    clickMenu(menuButton.toUtf8().constData());
    QWidget* screen = visibleScreens().front();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QWindow* const window = screen->windowHandle();
    QVERIFY(window != nullptr);
    QTRY_COMPARE(screen->backingStore()->size(), screen->size());
    auto* kinematics = qobject_cast<KinematicsScreen*>(screen);
    QVERIFY(kinematics != nullptr);
    test::DrawingLog drawn;
    const test::DrawingTap tap(*kinematics, drawn);
    QTest::mouseClick(screen->findChild<QPushButton*>("cmdIni"), Qt::LeftButton);
    auto* bar = screen->findChild<VerticalBar*>(barName);
    bar->setBarValue(bar->barValue() - 2);
    // The gripper's caption, the disabled start button and the verdict are kept too.
    QTest::mouseClick(screen->findChild<QPushButton*>("cmdPinza"), Qt::LeftButton);
    bar->setFocus();
    drawn.forget();
    const test::Snapshot before = test::snapshotOf(*screen, *variables_, drawn);

    if (byCloseBox) {
        QVERIFY(!screen->close());  // refused: the screen is kept
    } else {
        screen->findChild<QPushButton*>("cmdSalir")->click();
    }
    QVERIFY(!screen->isVisible());
    QVERIFY(menu().isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(screen->windowHandle(), window);
    QCOMPARE(screen->backingStore()->size(), QSize(1, 1));

    clickMenu(menuButton.toUtf8().constData());
    QCOMPARE(visibleScreens(), QList<QWidget*>{screen});
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QVERIFY(screen->isMaximized());
    QTRY_COMPARE(screen->backingStore()->size(), screen->size());
    test::compareSnapshots(test::snapshotOf(*screen, *variables_, drawn), before);
    QCOMPARE(screen->focusWidget(), bar);
    // Shown again before the event loop ran, a screen keeps its backing store.
    screen->findChild<QPushButton*>("cmdSalir")->click();
    clickMenu(menuButton.toUtf8().constData());
    QCoreApplication::processEvents();
    QCOMPARE(screen->windowHandle(), window);
    QCOMPARE(screen->backingStore()->size(), screen->size());
    QVERIFY(screen->isVisible());
}

void NavigationTest::hiddenMenuAndCreditsGiveBackTheirBackingStores() {
    const QPoint menuAt = menu().pos();
    clickMenu("cmdCred");
    frmCreditos& credits = screens_->creditos();
    QVERIFY(QTest::qWaitForWindowExposed(&credits));
    QCoreApplication::processEvents();
    QCOMPARE(menu().backingStore()->size(), QSize(1, 1));
    QTRY_COMPARE(credits.backingStore()->size(), credits.size());

    QTest::mouseClick(credits.findChild<QPushButton*>("cmdSalir"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(credits.backingStore()->size(), QSize(1, 1));
    QVERIFY(QTest::qWaitForWindowExposed(&menu()));
    QTRY_COMPARE(menu().backingStore()->size(), menu().size());
    QCOMPARE(menu().pos(), menuAt);
    QVERIFY(QTest::qWaitForWindowActive(&menu()));
    QCOMPARE(QApplication::focusWidget(), menu().findChild<QWidget*>("cmdCred"));
}

void NavigationTest::salirEndsTheProgram() {
    // With the forward screen started, posed and hidden, "&Salir" ends at once.
    clickMenu("cmdDirecta");
    frmDirecta& d = screens_->directa();
    QTest::mouseClick(d.findChild<QPushButton*>("cmdIni"), Qt::LeftButton);
    d.findChild<VerticalBar*>("vshombro")->setBarValue(110);
    QTest::mouseClick(d.findChild<QPushButton*>("cmdSalir"), Qt::LeftButton);
    QVERIFY(menu().isVisible());

    bool ranAfter = false;
    QObject context;  // drops the queued call below with this test
    const int code = runLoopWith([&] {
        QTest::mouseClick(menu().findChild<QPushButton*>("cmdSalir"), Qt::LeftButton);
        QTimer::singleShot(0, &context, [&] { ranAfter = true; });
    });
    QCOMPARE(code, 0);
    QVERIFY(!ranAfter);  // nothing more was handled after the click
}

void NavigationTest::menuCloseBoxEndsTheProgram() {
    const int code = runLoopWith([&] { menu().close(); });
    QCOMPARE(code, 0);
    QVERIFY(!menu().isVisible());
}

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
