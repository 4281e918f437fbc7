#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>

#include "AngleConversion.h"
#include "ArmScene.h"
#include "IsometricView.h"
#include "QtColor.h"
#include "QtSurface.h"
#include "Variables.h"

using namespace cinematica;

namespace {

// Where a view point lands on an image of the given size: 70 units each way.
QPointF pixelOf(ViewPoint p, QSize size) {
    return {(p.x + 35.0) * size.width() / 70.0, (35.0 - p.y) * size.height() / 70.0};
}

// Whether some pixel within one of the point has exactly the colour: a 2-pixel line
// fully covers at least one pixel next to any point on its centre.
bool colourNear(const QImage& image, QPointF at, const QColor& colour) {
    const int cx = static_cast<int>(std::floor(at.x()));
    const int cy = static_cast<int>(std::floor(at.y()));
    for (int y = cy - 1; y <= cy + 1; ++y) {
        for (int x = cx - 1; x <= cx + 1; ++x) {
            if (image.rect().contains(x, y) && image.pixelColor(x, y).rgb() == colour.rgb()) {
                return true;
            }
        }
    }
    return false;
}

int pixelsOtherThan(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixelColor(x, y).rgb() != colour.rgb() ? 1 : 0;
        }
    }
    return n;
}

ViewPoint midpoint(ViewPoint a, ViewPoint b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The picture a kinematics screen shows right after its start: view, grid, home pose.
struct StartPicture {
    Variables variables;
    QtSurface surface;
    ArmScene scene{variables, surface};

    StartPicture() {
        scene.setView();
        variables.IniciarModelo();
        variables.pinzaAbierta = -1;
        scene.frame();
        const float t0 = degreesToRadians(0), t1 = degreesToRadians(90), t2 = degreesToRadians(-90),
                    t3 = degreesToRadians(0);
        scene.Calcular(t0, t1, t2, t3);
    }
    ViewPoint corner(int k) const {
        return isometricPoint(variables.puntoX[k], variables.puntoY[k], variables.puntoZ[k]);
    }
};

}  // namespace

class QtSurfaceTest : public QObject {
    Q_OBJECT
  private slots:
    void backgroundIsTheButtonFace() {
        QtSurface surface;
        const QColor face = surface.palette().color(QPalette::Button);
        // The desktop's button face: a light grey.
        QCOMPARE(face.red(), face.green());
        QCOMPARE(face.green(), face.blue());
        QVERIFY(face.red() >= 0xC0 && face.red() < 0xFF);
        const QImage image = surface.toImage(QSize(70, 70));
        QCOMPARE(pixelsOtherThan(image, face), 0);
    }

    // Grid, axis, markers and links where the projection puts them, in their colours,
    // on whatever size the drawing area has.
    void startPicture_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("square") << QSize(700, 700);
        QTest::newRow("wide") << QSize(1400, 700);
        QTest::newRow("tall") << QSize(560, 840);
    }
    void startPicture() {
        QFETCH(QSize, size);
        StartPicture p;
        const QImage image = p.surface.toImage(size);
        const QColor face = p.surface.palette().color(QPalette::Button);
        auto at = [&size](ViewPoint v) { return pixelOf(v, size); };

        QCOMPARE(image.pixelColor(3, 3).rgb(), face.rgb());
        QCOMPARE(image.pixelColor(size.width() - 4, size.height() - 4).rgb(), face.rgb());
        // A white grid line (world y = -15), a grey one through the origin (world
        // y = 0), and the grey axis above the grid's top corner.
        QVERIFY(colourNear(image, at({-13, 7.5}), colorFromBgr(kWhite)));
        QVERIFY(colourNear(image, at({-6.5, -4}), colorFromBgr(kGrey)));
        QVERIFY(colourNear(image, at({0, 18}), colorFromBgr(kGrey)));
        // The shoulder's disc, between the lines of link 1's bottom face.
        QCOMPARE(image.pixelColor(at({-0.45f, -0.2f}).toPoint()).rgb(), QColor(Qt::black).rgb());
        QCOMPARE(image.pixelColor(at({0.45f, 0.2f}).toPoint()).rgb(), QColor(Qt::black).rgb());
        // The middle of one long edge of each link and of a finger.
        QVERIFY(colourNear(image, at(midpoint(p.corner(1), p.corner(5))), colorFromBgr(kBlue)));
        QVERIFY(colourNear(image, at(midpoint(p.corner(9), p.corner(13))), colorFromBgr(kGreen)));
        QVERIFY(colourNear(image, at(midpoint(p.corner(17), p.corner(21))), colorFromBgr(kRed)));
        QVERIFY(
            colourNear(image, at(midpoint(p.corner(24), p.corner(28))), colorFromBgr(kMagenta)));
    }

    // A disc's radius counts in view units across, so it stays round when the view is
    // stretched: on a 1400 x 700 area a radius of 10 is 200 pixels both ways.
    void circleStaysRound() {
        QtSurface surface;
        surface.setView({-35, 35}, {35, -35});
        QPalette palette = surface.palette();
        palette.setColor(QPalette::ButtonText, Qt::red);
        surface.setPalette(palette);
        surface.circle({0, 0}, 10);
        const QImage image = surface.toImage(QSize(1400, 700));
        const QColor face = palette.color(QPalette::Button);
        const QRgb black = QColor(Qt::black).rgb();
        QCOMPARE(image.pixelColor(700, 350).rgb(), black);
        QCOMPARE(image.pixelColor(700 + 190, 350).rgb(), black);
        QCOMPARE(image.pixelColor(700, 350 - 190).rgb(), black);
        QCOMPARE(image.pixelColor(700, 350 + 189).rgb(), black);
        QCOMPARE(image.pixelColor(700 + 210, 350).rgb(), face.rgb());
        QCOMPARE(image.pixelColor(700, 350 - 210).rgb(), face.rgb());
        // The outline is in the fore colour.
        QVERIFY(colourNear(image, QPointF(700 + 200, 350), Qt::red));
        QVERIFY(colourNear(image, QPointF(700, 350 - 200), Qt::red));
    }

    // Colours come as 0xBBGGRR.
    void lineColours_data() {
        QTest::addColumn<Color>("color");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("blue") << kBlue << QColor(0, 0, 255);
        QTest::newRow("green") << kGreen << QColor(0, 255, 0);
        QTest::newRow("red") << kRed << QColor(255, 0, 0);
        QTest::newRow("magenta") << kMagenta << QColor(255, 0, 255);
        QTest::newRow("grey") << kGrey << QColor(180, 180, 180);
        QTest::newRow("dark blue") << Color{0x400000} << QColor(0, 0, 64);
        QTest::newRow("mixed") << Color{0x123456} << QColor(0x56, 0x34, 0x12);
    }
    void lineColours() {
        QFETCH(Color, color);
        QFETCH(QColor, expected);
        QtSurface surface;
        surface.setView({-35, 35}, {35, -35});
        surface.line({-30, 0}, {30, 0}, color);
        const QImage image = surface.toImage(QSize(700, 700));
        QCOMPARE(image.pixelColor(350, 349).rgb(), expected.rgb());
    }

    // Two pixels wide and smoothed: a horizontal line covers exactly two rows, a
    // slanted one leaves blended pixels at its edges.
    void linesAreTwoPixelsAndAntialiased() {
        QtSurface surface;
        surface.setView({-35, 35}, {35, -35});
        surface.line({-30, 0}, {30, 0}, kBlue);
        surface.line({-30, -30}, {0, -10}, kRed);
        const QImage image = surface.toImage(QSize(700, 700));
        const QRgb face = surface.palette().color(QPalette::Button).rgb();
        QCOMPARE(image.pixelColor(100, 348).rgb(), face);
        QCOMPARE(image.pixelColor(100, 349).rgb(), QColor(Qt::blue).rgb());
        QCOMPARE(image.pixelColor(100, 350).rgb(), QColor(Qt::blue).rgb());
        QCOMPARE(image.pixelColor(100, 351).rgb(), face);
        int blended = 0;
        for (int y = 0; y < 700; ++y) {
            const QRgb c = image.pixel(200, y);
            blended += (c != face && c != QColor(Qt::red).rgb()) ? 1 : 0;
        }
        QVERIFY(blended > 0);
    }

    // The forward screen draws while it loads, before its view is set: none of that
    // may show, and the first picture after the set-up starts on an empty surface.
    void drawingBeforeTheViewLeavesNothing() {
        Variables variables;
        variables.IniciarModelo();
        QtSurface surface;
        ArmScene scene(variables, surface);
        const float t1 = degreesToRadians(90), t2 = degreesToRadians(-90), zero = 0;
        scene.frame();
        scene.Calcular(zero, t1, t2, zero);
        const QColor face = surface.palette().color(QPalette::Button);
        QCOMPARE(pixelsOtherThan(surface.toImage(QSize(140, 140)), face), 0);
        scene.setView();
        QCOMPARE(pixelsOtherThan(surface.toImage(QSize(140, 140)), face), 0);
        scene.frame();
        QVERIFY(pixelsOtherThan(surface.toImage(QSize(140, 140)), face) > 0);
    }

    void clearLeavesTheBackground() {
        StartPicture p;
        const QColor face = p.surface.palette().color(QPalette::Button);
        QVERIFY(pixelsOtherThan(p.surface.toImage(QSize(140, 140)), face) > 0);
        p.surface.clear();
        QCOMPARE(pixelsOtherThan(p.surface.toImage(QSize(140, 140)), face), 0);
        // Drawing goes on after a clear.
        p.scene.frame();
        QVERIFY(colourNear(p.surface.toImage(QSize(700, 700)), pixelOf({-13, 7.5}, {700, 700}),
                           colorFromBgr(kWhite)));
    }

    // The widget paints the kept picture itself, and keeps it whatever happens to the
    // window; a resize stretches it to the new size.
    void widgetKeepsItsPicture() {
        StartPicture p;
        QtSurface& surface = p.surface;
        surface.resize(700, 700);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        auto shown = [&surface] {
            return surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        auto expected = [&surface](QSize size) {
            return surface.toImage(size).convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(shown(), expected(QSize(700, 700)));
        surface.hide();
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        QCOMPARE(shown(), expected(QSize(700, 700)));
        surface.showMinimized();
        surface.showNormal();
        QCOMPARE(shown(), expected(QSize(700, 700)));
        surface.resize(900, 500);
        QCOMPARE(shown(), expected(QSize(900, 500)));
    }
};

QTEST_MAIN(QtSurfaceTest)
#include "QtSurfaceTest.moc"
