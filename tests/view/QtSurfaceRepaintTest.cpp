// The surface repaints only where a new picture differs from the one on screen. These
// tests read back what the window really holds (the offscreen platform's grab of the
// window copies its backing store) after a series of drawings, each followed by the
// repaints Qt runs for it, and compare it pixel for pixel with a full paint of the
// last picture: a missed place shows as stale pixels.

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <cmath>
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

// What the window's backing store holds, in device pixels: the offscreen platform's grab
// of a window gives it at the window's size in logical pixels.
QImage heldBy(QWidget& window) {
    QBackingStore* store = window.backingStore();
    if (store != nullptr && store->paintDevice() != nullptr &&
        store->paintDevice()->devType() == QInternal::Image) {
        const auto& image = *static_cast<const QImage*>(store->paintDevice());
        return image.copy().convertToFormat(QImage::Format_RGB32);
    }
    return window.windowHandle()
        ->screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A full paint of the surface's picture in device pixels, as a window of its pixel ratio
// holds it (the tests also run at QT_SCALE_FACTOR 1.5 and 2).
QImage fullPaintOf(const QtSurface& surface) {
    const qreal ratio = surface.devicePixelRatioF();
    QImage image((QSizeF(surface.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    surface.paintPicture(painter, surface.size());
    return image;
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
    // Whether each picture names its grid the background, as the screens do, so that
    // repaints write the grid's kept pixels back instead of rasterising it.
    bool keepGrid = false;

    explicit Rig(bool keep = false) : keepGrid(keep) {
        variables.IniciarModelo();
        variables.pinzaAbierta = -1;
        surface.resize(640, 480);
        surface.show();
    }
    void picture(const Pose& p, bool withGrid = true) {
        surface.clear();
        if (withGrid) {
            scene.frame();
            if (keepGrid) {
                surface.markBackground();
            }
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
    QImage onScreen() { return heldBy(surface); }
    QImage fullPaint() { return fullPaintOf(surface); }
};

}  // namespace

class QtSurfaceRepaintTest : public QObject {
    Q_OBJECT
  private slots:
    void screenHoldsTheLastPicture_data() {
        QTest::addColumn<std::function<void(Rig&)>>("drawings");
        QTest::addColumn<bool>("keepGrid");
        // Every case twice: the grid rasterised in every repaint, and kept.
        for (const bool keep : {false, true}) {
            addPictureRows(keep);
        }
    }
    static void addPictureRows(bool keep) {
        const auto row = [keep](const char* name, std::function<void(Rig&)> drawings) {
            QTest::addRow("%s%s", name, keep ? ", grid kept" : "") << drawings << keep;
        };
        row("one joint, one degree at a time", [](Rig& r) {
            for (int h = 90; h <= 100; ++h) {
                r.picture({0, h, -90, 0});
                r.settle();
            }
        });
        row("every joint at once, big jumps", [](Rig& r) {
            r.picture({45, 120, -20, 50});
            r.settle();
            r.picture({-45, 45, -100, -35});
            r.settle();
        });
        row("several pictures before one repaint", [](Rig& r) {
            r.picture({10, 80, -60, 20});
            r.picture({-30, 100, -90, 0});
            r.picture({0, 90, -90, 0});
            r.settle();
        });
        row("fewer shapes: the grid goes", [](Rig& r) {
            r.picture({0, 90, -90, 0}, false);
            r.settle();
        });
        row("more shapes: the grid comes back", [](Rig& r) {
            r.picture({0, 90, -90, 0}, false);
            r.settle();
            r.picture({20, 90, -90, 0});
            r.settle();
        });
        row("cleared", [](Rig& r) {
            r.surface.clear();
            r.settle();
        });
        row("drawn over without a clear", [](Rig& r) {
            r.scene.Calcular(degreesToRadians(30.0f), degreesToRadians(60.0f),
                             degreesToRadians(-45.0f), degreesToRadians(20.0f));
            r.settle();
        });
        row("gripper closed: the fingers move", [](Rig& r) {
            r.variables.AlternarPinza();
            r.picture({0, 90, -90, 0});
            r.settle();
        });
        row("painted at once, before the drawing settled", [](Rig& r) {
            r.picture({25, 70, -50, 10});
            r.surface.repaint(0, 0, 10, 10);
            r.settle();
        });
        row("resized between pictures", [](Rig& r) {
            r.picture({25, 70, -50, 10});
            r.surface.resize(500, 520);
            r.settle();
            r.picture({-25, 110, -70, -10});
            r.settle();
        });
        row("a control over the area goes away", [](Rig& r) {
            // The area beneath an opaque control is neither painted nor kept; once the
            // control is hidden the surface paints it.
            auto* control = new QWidget(&r.surface);
            control->setAutoFillBackground(true);
            control->setGeometry(200, 150, 120, 90);
            control->show();
            r.surface.update();
            r.settle();
            r.picture({10, 100, -80, 5});
            r.settle();
            control->hide();
            r.settle();
            r.picture({15, 100, -80, 5});
            r.settle();
        });
    }
    void screenHoldsTheLastPicture() {
        QFETCH(std::function<void(Rig&)>, drawings);
        QFETCH(bool, keepGrid);
        Rig r(keepGrid);
        QVERIFY(QTest::qWaitForWindowExposed(&r.surface));
        r.scene.setView();
        r.picture({0, 90, -90, 0});
        r.settle();
        QCOMPARE(differingPixels(r.onScreen(), r.fullPaint()), 0);
        // The first paint of the whole area keeps the grid's pixels, where device pixels
        // fall on whole logical ones.
        const qreal ratio = r.surface.devicePixelRatioF();
        QCOMPARE(r.surface.hasBackgroundCache(), keepGrid && ratio == std::floor(ratio));

        drawings(r);
        const QImage shown = r.onScreen();
        const QImage expected = r.fullPaint();
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(differingPixels(shown, expected), 0);
    }

    // A joint step repaints part of the area, not all of it; the same picture again
    // repaints nothing.
    void stepRepaintsOnlyWhatChanged_data() {
        QTest::addColumn<bool>("keepGrid");
        QTest::newRow("grid rasterised") << false;
        QTest::newRow("grid kept") << true;
    }
    void stepRepaintsOnlyWhatChanged() {
        QFETCH(bool, keepGrid);
        Rig r(keepGrid);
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

    // A click on a scroll bar's arrow paints the bar at once, inside the click; the step's
    // drawing must reach the window in that same paint, not in a second one after it.
    void barClickPaintsTheDrawingWithTheBar() {
        Variables variables;
        variables.IniciarModelo();
        variables.pinzaAbierta = -1;
        QWidget window;
        window.resize(640, 480);
        auto* surface = new QtSurface(&window);
        surface->setGeometry(window.rect());
        auto* bar = new QScrollBar(Qt::Vertical, &window);
        bar->setGeometry(20, 20, 16, 120);
        bar->setRange(0, 90);
        ArmScene scene(variables, *surface);
        const auto draw = [&](int v) {
            surface->clear();
            scene.frame();
            surface->markBackground();
            scene.Calcular(0, degreesToRadians(float(90 - v)), degreesToRadians(-90.0f), 0);
        };
        QObject::connect(bar, &QScrollBar::valueChanged, draw);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        scene.setView();
        draw(0);
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
        PaintWatch watch(*surface);
        const auto shown = [&] { return heldBy(window); };
        const auto expected = [&] {
            QImage image = fullPaintOf(*surface);
            // The bar lies over the drawing: take its pixels from the window.
            const QImage withBar = shown();
            const qreal ratio = surface->devicePixelRatioF();
            const QRect b =
                QRectF(QRectF(bar->geometry()).topLeft() * ratio, QSizeF(bar->size()) * ratio)
                    .toAlignedRect()
                    .adjusted(-1, -1, 1, 1)
                    .intersected(image.rect());
            for (int y = b.top(); y <= b.bottom(); ++y) {
                for (int x = b.left(); x <= b.right(); ++x) {
                    image.setPixel(x, y, withBar.pixel(x, y));
                }
            }
            return image;
        };
        const QPoint lowerArrow(bar->width() / 2, bar->height() - 6);
        for (int click = 1; click <= 3; ++click) {
            const int before = watch.paints;
            QTest::mousePress(bar, Qt::LeftButton, {}, lowerArrow);
            QCOMPARE(bar->value(), click);
            // No event has run since the press: what the window holds was painted in it,
            // in one paint of the drawing, and nothing is left for a second one.
            QCOMPARE(watch.paints, before + 1);
            QCOMPARE(differingPixels(shown(), expected()), 0);
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
            }
            QCOMPARE(watch.paints, before + 1);
            QTest::mouseRelease(bar, Qt::LeftButton, {}, lowerArrow);
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
            }
        }
    }
};

QTEST_MAIN(QtSurfaceRepaintTest)
#include "QtSurfaceRepaintTest.moc"
