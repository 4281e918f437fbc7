// The screens on a high-density display. CTest runs this program once for each of the
// scale factors 1, 1.5 and 2 (QT_SCALE_FACTOR): the controls keep their places in
// logical pixels, so they keep their proportions; the windows render at the full
// device resolution; every caption still fits its control; and at factor 2 the arm is
// drawn crisp, its 2-pixel lines 4 device pixels wide.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <cmath>

#include "CaptionButton.h"
#include "QtSurface.h"
#include "ScreenNamed.h"
#include "ScreenSet.h"
#include "Twips.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmCreditos.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

using namespace cinematica;

namespace {

double scaleFactor() {
    bool ok = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? f : 1.0;
}

int exactCount(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return n;
}

}  // namespace

class ScaleTest : public QObject {
    Q_OBJECT

    Variables variables_;
    ScreenSet screens_{variables_};
    const double factor_ = scaleFactor();

    QWidget& window(const QString& name) { return test::screenNamed(screens_, name); }

    static void addWindowRows() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"frmPrincipal", "frmCreditos", "frmDirecta", "frmInversa"})
            QTest::newRow(w) << QString::fromUtf8(w);
    }

  private slots:
    void initTestCase();
    void scaleFactorApplies_data() { addWindowRows(); }
    void scaleFactorApplies();
    void placesInLogicalPixels_data();
    void placesInLogicalPixels();
    void captionsFit_data() { addWindowRows(); }
    void captionsFit();
    void forwardDrawingIsCrisp();
};

void ScaleTest::initTestCase() {
    QVERIFY2(factor_ == 1.0 || factor_ == 1.5 || factor_ == 2.0,
             qPrintable(QStringLiteral("unexpected QT_SCALE_FACTOR %1").arg(factor_)));
    for (const char* w : {"frmPrincipal", "frmCreditos", "frmDirecta", "frmInversa"}) {
        QWidget& screen = window(QString::fromUtf8(w));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
    }
}

// The factor reaches the windows: they paint at that many device pixels per logical
// pixel, and a grab of a window has the window's size times the factor.
void ScaleTest::scaleFactorApplies() {
    QFETCH(QString, window);
    QWidget& screen = this->window(window);
    QCOMPARE(screen.devicePixelRatioF(), factor_);
    const QPixmap grabbed = screen.grab();
    QCOMPARE(grabbed.devicePixelRatio(), factor_);
    QCOMPARE(grabbed.width(), int(std::lround(screen.width() * factor_)));
    QCOMPARE(grabbed.height(), int(std::lround(screen.height() * factor_)));
}

void ScaleTest::placesInLogicalPixels_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips");
    const auto row = [](const char* w, const char* c, QRect t) {
        QTest::addRow("%s %s", w, c) << QString::fromUtf8(w) << QString::fromUtf8(c) << t;
    };
    row("frmPrincipal", "cmdCred", {600, 1200, 855, 495});
    row("frmPrincipal", "cmdDirecta", {1920, 840, 975, 495});
    row("frmPrincipal", "cmdInversa", {1920, 1680, 975, 495});
    row("frmPrincipal", "cmdSalir", {3360, 1200, 855, 495});
    row("frmCreditos", "Label3", {960, 1440, 5655, 495});
    row("frmCreditos", "cmdSalir", {6960, 2640, 855, 495});
    row("frmDirecta", "cmdIni", {1440, 6315, 795, 375});
    row("frmDirecta", "cmdPinza", {1440, 6765, 765, 540});
    row("frmDirecta", "vsCintura", {2355, 2280, 135, 615});
    row("frmDirecta", "vsmuñeca", {2355, 4560, 135, 615});
    row("frmDirecta", "txtcintura", {1635, 2400, 615, 375});
    row("frmDirecta", "cy", {8580, 5265, 615, 405});
    row("frmDirecta", "Label9", {4080, 555, 3975, 375});
    row("frmInversa", "cmdIni", {9000, 6960, 855, 375});
    row("frmInversa", "vsZ", {5595, 1440, 135, 615});
    row("frmInversa", "txtX", {8055, 5430, 615, 405});
    row("frmInversa", "lblSol", {6555, 5940, 3615, 330});
    row("frmInversa", "Label9", {7275, 1470, 1695, 495});
}

// Places and sizes are logical pixels, the same at every factor (15 twips each), so
// the controls keep their proportions to each other and to the window on any display.
void ScaleTest::placesInLogicalPixels() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    QWidget& screen = this->window(window);
    auto* w = screen.findChild<QWidget*>(control);
    QVERIFY2(w, qPrintable(control));
    QCOMPARE(w->parentWidget(), &screen);
    QCOMPARE(w->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // On the device: the same rectangle times the factor.
    const QRect device(
        QPoint(int(std::lround(w->x() * factor_)), int(std::lround(w->y() * factor_))),
        QSize(int(std::lround(w->width() * factor_)), int(std::lround(w->height() * factor_))));
    QCOMPARE(device.width(), int(std::lround(twips.width() / 15.0 * factor_)));
    QCOMPARE(device.height(), int(std::lround(twips.height() / 15.0 * factor_)));
}

// Every label and button caption fits inside its control at this factor: labels that
// wrap may use several lines, buttons whose captions wrap likewise; nothing is cut off.
void ScaleTest::captionsFit() {
    QFETCH(QString, window);
    QWidget& screen = this->window(window);
    QStringList clipped;
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QRect area = label->contentsRect();
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        const QRect need = label->fontMetrics().boundingRect(area, flags, label->text());
        if (need.width() > area.width() || need.height() > area.height())
            clipped << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                           .arg(label->objectName(), label->text())
                           .arg(need.width())
                           .arg(need.height())
                           .arg(area.width())
                           .arg(area.height());
    }
    for (QPushButton* button : screen.findChildren<QPushButton*>()) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        int flags = Qt::AlignCenter;
        QRect area = button->rect();
        int allowance = 0;
        if (qobject_cast<CaptionButton*>(button)) {
            // A wrapped caption may use the whole face; the frame may only cover the
            // descenders of its last line.
            flags |= Qt::TextWordWrap;
            allowance = button->fontMetrics().descent();
        } else {
            QStyleOptionButton option;
            option.initFrom(button);
            const int margin =
                button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
            area.adjust(margin / 2, 2, -margin / 2, -2);
        }
        const QRect need = button->fontMetrics().boundingRect(area, flags, caption);
        if (need.width() > area.width() || need.height() - allowance > area.height())
            clipped << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                           .arg(button->objectName(), caption)
                           .arg(need.width())
                           .arg(need.height())
                           .arg(area.width())
                           .arg(area.height());
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// At factor 2 the drawing is made at the device resolution, not enlarged from a
// picture at one pixel per logical pixel: the vertical axis, 2 logical pixels wide and
// centred on a half pixel (the surface is an odd number of pixels wide), covers
// exactly 4 device pixels of its grey with the background right beside them. An
// enlarged picture would show 2 full pixels with blended ones around them.
void ScaleTest::forwardDrawingIsCrisp() {
    if (factor_ != 2.0)
        QSKIP("the drawing's pixels are checked at factor 2");
    frmDirecta& directa = screens_.directa();
    directa.setWindowState(Qt::WindowNoState);
    directa.resize(1001, 701);
    QTRY_COMPARE(directa.drawingArea().size(), QSize(1001, 701));
    directa.findChild<QPushButton*>(QStringLiteral("cmdIni"))->click();

    const QPixmap pixmap = directa.drawingArea().grab();
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(2002, 1402));

    // Arm colours: blue, green and red links, magenta fingers, all in full colour.
    QVERIFY(exactCount(image, qRgb(0, 0, 255)) > 200);
    QVERIFY(exactCount(image, qRgb(0, 255, 0)) > 200);
    QVERIFY(exactCount(image, qRgb(255, 0, 0)) > 200);
    QVERIFY(exactCount(image, qRgb(255, 0, 255)) > 100);

    // The axis runs from view height 0 to 20; at 18 nothing else is drawn near it.
    const int row = int(std::lround((35.0 - 18.0) / 70.0 * 701 * 2));
    const QRgb grey = qRgb(0xB4, 0xB4, 0xB4);
    const QRgb background = directa.drawingArea().palette().color(QPalette::Button).rgb();
    QStringList seen;
    for (int x = 995; x <= 1006; ++x)
        seen << QString::number(image.pixel(x, row) & 0xFFFFFF, 16);
    for (int x = 999; x <= 1002; ++x)
        QVERIFY2((image.pixel(x, row) & 0xFFFFFF) == (grey & 0xFFFFFF), qPrintable(seen.join(' ')));
    QVERIFY2((image.pixel(998, row) & 0xFFFFFF) == (background & 0xFFFFFF),
             qPrintable(seen.join(' ')));
    QVERIFY2((image.pixel(1003, row) & 0xFFFFFF) == (background & 0xFFFFFF),
             qPrintable(seen.join(' ')));
}

QTEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
