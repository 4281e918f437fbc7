// The surface repaints only where a new picture differs from the one on screen. These
// tests read back what the window really holds (the offscreen platform's grab of the
// window copies its backing store) after a series of drawings, each followed by the
// repaints Qt runs for it, and compare it pixel for pixel with a full paint of the
// last picture: a missed place shows as stale pixels.

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>

#include "AngleConversion.h"
#include "ArmScene.h"
#include "QtSurface.h"
#include "Variables.h"

using namespace cinematica;

namespace {

// A pose in whole degrees, as the forward screen's bars give it.
struct Pose {
    int cintura, hombro, codo, muneca;
};

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

// Counts the surface's paint events and the area they cover.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget& w) { w.installEventFilter(this); }
    int paints = 0;
    qint64 area = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                area += qint64(r.width()) * r.height();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

struct Rig {
    Variables variables;
    QtSurface surface;
    ArmScene scene{variables, surface};
    PaintWatch watch{surface};

    Rig() {
        variables.IniciarModelo();
        variables.pinzaAbierta = -1;
        surface.resize(640, 480);
        surface.show();
    }
    void picture(const Pose& p, bool withGrid = true) {
        surface.clear();
        if (withGrid) {
            scene.frame();
        }
        scene.Calcular(degreesToRadians(float(p.cintura)), degreesToRadians(float(p.hombro)),
                       degreesToRadians(float(p.codo)), degreesToRadians(float(p.muneca)));
    }
    // Lets Qt run the repaints it was asked for.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    QImage onScreen() {
        QScreen* screen = surface.windowHandle()->screen();
        return screen->grabWindow(surface.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage fullPaint() {
        return surface.toImage(surface.size()).convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

class QtSurfaceRepaintTest : public QObject {
    Q_OBJECT
  private slots:
    void screenHoldsTheLastPicture_data() {
        QTest::addColumn<std::function<void(Rig&)>>("drawings");
        QTest::newRow("one joint, one degree at a time") << std::function<void(Rig&)>([](Rig& r) {
            for (int h = 90; h <= 100; ++h) {
                r.picture({0, h, -90, 0});
                r.settle();
            }
        });
        QTest::newRow("every joint at once, big jumps") << std::function<void(Rig&)>([](Rig& r) {
            r.picture({45, 120, -20, 50});
            r.settle();
            r.picture({-45, 45, -100, -35});
            r.settle();
        });
        QTest::newRow("several pictures before one repaint")
            << std::function<void(Rig&)>([](Rig& r) {
                   r.picture({10, 80, -60, 20});
                   r.picture({-30, 100, -90, 0});
                   r.picture({0, 90, -90, 0});
                   r.settle();
               });
        QTest::newRow("fewer shapes: the grid goes") << std::function<void(Rig&)>([](Rig& r) {
            r.picture({0, 90, -90, 0}, false);
            r.settle();
        });
        QTest::newRow("more shapes: the grid comes back") << std::function<void(Rig&)>([](Rig& r) {
            r.picture({0, 90, -90, 0}, false);
            r.settle();
            r.picture({20, 90, -90, 0});
            r.settle();
        });
        QTest::newRow("cleared") << std::function<void(Rig&)>([](Rig& r) {
            r.surface.clear();
            r.settle();
        });
        QTest::newRow("drawn over without a clear") << std::function<void(Rig&)>([](Rig& r) {
            r.scene.Calcular(degreesToRadians(30.0f), degreesToRadians(60.0f),
                             degreesToRadians(-45.0f), degreesToRadians(20.0f));
            r.settle();
        });
        QTest::newRow("gripper closed: the fingers move") << std::function<void(Rig&)>([](Rig& r) {
            r.variables.AlternarPinza();
            r.picture({0, 90, -90, 0});
            r.settle();
        });
        QTest::newRow("painted at once, before the drawing settled")
            << std::function<void(Rig&)>([](Rig& r) {
                   r.picture({25, 70, -50, 10});
                   r.surface.repaint(0, 0, 10, 10);
                   r.settle();
               });
        QTest::newRow("resized between pictures") << std::function<void(Rig&)>([](Rig& r) {
            r.picture({25, 70, -50, 10});
            r.surface.resize(500, 520);
            r.settle();
            r.picture({-25, 110, -70, -10});
            r.settle();
        });
    }
    void screenHoldsTheLastPicture() {
        QFETCH(std::function<void(Rig&)>, drawings);
        Rig r;
        QVERIFY(QTest::qWaitForWindowExposed(&r.surface));
        r.scene.setView();
        r.picture({0, 90, -90, 0});
        r.settle();
        QCOMPARE(differingPixels(r.onScreen(), r.fullPaint()), 0);

        drawings(r);
        const QImage shown = r.onScreen();
        const QImage expected = r.fullPaint();
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(differingPixels(shown, expected), 0);
    }

    // A joint step repaints part of the area, not all of it; the same picture again
    // repaints nothing.
    void stepRepaintsOnlyWhatChanged() {
        Rig r;
        QVERIFY(QTest::qWaitForWindowExposed(&r.surface));
        r.scene.setView();
        r.picture({0, 90, -90, 0});
        r.settle();
        const qint64 whole = qint64(r.surface.width()) * r.surface.height();

        r.watch.paints = 0;
        r.watch.area = 0;
        r.picture({0, 90, -90, 1});
        r.settle();
        QCOMPARE(r.watch.paints, 1);
        QVERIFY2(r.watch.area < whole / 4, qPrintable(QString::number(r.watch.area)));
        QCOMPARE(differingPixels(r.onScreen(), r.fullPaint()), 0);

        r.watch.paints = 0;
        r.picture({0, 90, -90, 1});
        r.settle();
        QCOMPARE(r.watch.paints, 0);
    }
};

QTEST_MAIN(QtSurfaceRepaintTest)
#include "QtSurfaceRepaintTest.moc"
