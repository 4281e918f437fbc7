// What a kinematics screen's window really holds after a series of scroll-bar steps
// (the offscreen platform's grab of a window copies its backing store), compared pixel
// for pixel with a full render of the screen: the drawing area repaints only where the
// picture changed, and no step may leave stale pixels behind. Also after the screen was
// left and opened again, when it has a new backing store.

#include <algorithm>

#include <QApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "DifferingPixels.h"
#include "ScreenNamed.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

using namespace cinematica;

namespace {

void runEvents() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

QImage onScreen(QWidget& window) {
    return window.windowHandle()
        ->screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage fullRender(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

VerticalBar* bar(QWidget& screen, const char* name) {
    return test::childNamed<VerticalBar>(screen, QString::fromUtf8(name));
}

void click(QWidget& screen, const char* name) {
    test::childNamed<QPushButton>(screen, QString::fromUtf8(name))->click();
}

// The most rectangles in the region of any paint of the drawing area it watches. Qt's
// raster engine takes 16 bytes per rectangle and row of that region for each paint.
class PaintRegionWatch : public QObject {
  public:
    explicit PaintRegionWatch(QWidget& area) { area.installEventFilter(this); }
    int mostRects = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            mostRects = std::max(mostRects, static_cast<QPaintEvent*>(event)->region().rectCount());
        }
        return false;
    }
};

}  // namespace

class ScreenRepaintTest : public QObject {
    Q_OBJECT
  private slots:
    void forwardScreenSteps() {
        Variables variables;
        ScreenSet screens(variables);
        frmDirecta& screen = screens.directa();
        screens.navigate(screens.principal(), screen);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        click(screen, "cmdIni");
        runEvents();
        QCOMPARE(differingPixels(onScreen(screen), fullRender(screen)), 0);

        // However much of the arm moves, a step's repaint region has at most one
        // rectangle in each band of 64 rows, and the two corners.
        QWidget* area = screen.findChild<QWidget*>(QStringLiteral("superficie"));
        PaintRegionWatch watch(*area);
        const int bands = area->height() / 64 + 1;
        for (const char* name : {"vshombro", "vscodo", "vsCintura", "vsmuñeca"}) {
            VerticalBar* b = bar(screen, name);
            for (int k = 0; k < 6; ++k) {
                b->setBarValue(b->barValue() + 1 - 2 * (k / 3));
                runEvents();
                const QString where =
                    QString::fromUtf8(name) + " " + QString::number(b->barValue());
                QVERIFY2(differingPixels(onScreen(screen), fullRender(screen)) == 0,
                         qPrintable(where));
            }
        }
        click(screen, "cmdPinza");
        runEvents();
        QCOMPARE(differingPixels(onScreen(screen), fullRender(screen)), 0);
        QVERIFY2(
            watch.mostRects > 1 && watch.mostRects <= bands + 4,
            qPrintable(QStringLiteral("%1 rectangles, %2 bands").arg(watch.mostRects).arg(bands)));

        // Left and opened again: a new backing store, painted in full, then steps as before.
        click(screen, "cmdSalir");
        runEvents();
        screens.navigate(screens.principal(), screen);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        runEvents();
        QCOMPARE(differingPixels(onScreen(screen), fullRender(screen)), 0);
        bar(screen, "vshombro")->setBarValue(100);
        runEvents();
        QCOMPARE(differingPixels(onScreen(screen), fullRender(screen)), 0);
    }

    void inverseScreenSteps() {
        Variables variables;
        ScreenSet screens(variables);
        frmInversa& screen = screens.inversa();
        screens.navigate(screens.principal(), screen);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        click(screen, "cmdIni");
        runEvents();
        QCOMPARE(differingPixels(onScreen(screen), fullRender(screen)), 0);
        // Reachable and out-of-reach targets in turn: the arm moves, or only the verdict
        // and the target box over the drawing repaint.
        for (const char* name : {"vsX", "vsZ", "vsY"}) {
            VerticalBar* b = bar(screen, name);
            for (int k = 0; k < 8; ++k) {
                b->setBarValue(b->barValue() + (k < 4 ? 3 : -3));
                runEvents();
                const QString where =
                    QString::fromUtf8(name) + " " + QString::number(b->barValue());
                QVERIFY2(differingPixels(onScreen(screen), fullRender(screen)) == 0,
                         qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(ScreenRepaintTest)
#include "ScreenRepaintTest.moc"
