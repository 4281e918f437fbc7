// The incremental repaint on its own: which region a change of picture asks for, and the
// second paint owed for one cut short of the area's corners. That the pixels of those
// regions are a full paint's is QtSurfaceRepaintTest's, read back from a window.
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <functional>

#include "IncrementalRepaint.h"
#include "Picture.h"

using namespace cinematica;

namespace {

const QRect kArea(0, 0, 700, 700);

// The view of the screens: 70 units each way, 10 pixels a unit on kArea.
Picture withView() {
    Picture p;
    p.setView({-35, 35}, {35, -35});
    return p;
}

// Where a view point lands on kArea.
QPoint pixelOf(ViewPoint v) {
    return {qRound((v.x + 35) * 10), qRound((35 - v.y) * 10)};
}

// Whether every pixel within two of the line's centre is in the region.
bool covers(const QRegion& region, ViewPoint a, ViewPoint b) {
    for (int i = 0; i <= 100; ++i) {
        const float t = float(i) / 100;
        const QPoint c = pixelOf({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p = c + QPoint(dx, dy);
                if (kArea.contains(p) && !region.contains(p)) {
                    return false;
                }
            }
        }
    }
    return true;
}

qint64 areaOf(const QRegion& region) {
    qint64 n = 0;
    for (const QRect& r : region) {
        n += qint64(r.width()) * r.height();
    }
    return n;
}

// A long slanting line and the same line a little lower.
constexpr ViewPoint kFrom{-30, 30}, kTo{30, -30};
constexpr ViewPoint kFromLower{-30, 29.8f}, kToLower{30, -30.2f};

}  // namespace

class IncrementalRepaintTest : public QObject {
    Q_OBJECT
  private slots:
    void regionFollowsTheChange_data() {
        QTest::addColumn<std::function<Picture()>>("before");
        QTest::addColumn<std::function<Picture()>>("after");
        // -1: nothing to repaint; 0: the whole area; otherwise the region must cover the
        // lines given (in view coordinates) and stay under this share (in percent) of the
        // two slanting lines' bounding box.
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<QLineF>>("covered");
        const QList<QLineF> upper{QLineF(kFrom.x, kFrom.y, kTo.x, kTo.y)};
        const QList<QLineF> lower{QLineF(kFromLower.x, kFromLower.y, kToLower.x, kToLower.y)};
        const auto line = [](ViewPoint a, ViewPoint b) -> std::function<Picture()> {
            return [a, b] {
                Picture p = withView();
                p.addLine(a, b, kWhite);
                return p;
            };
        };
        const std::function<Picture()> empty = withView;
        const std::function<Picture()> noView = [] { return Picture(); };
        const std::function<Picture()> red = [] {
            Picture p = withView();
            p.addLine(kFrom, kTo, kRed);
            return p;
        };
        const std::function<Picture()> beforeTheView = [] {
            Picture p;
            p.addLine(kFrom, kTo, kWhite);
            return p;
        };
        QTest::newRow("the same picture again")
            << line(kFrom, kTo) << line(kFrom, kTo) << -1 << QList<QLineF>();
        QTest::newRow("a slanting line moved: only the columns it crosses")
            << line(kFrom, kTo) << line(kFromLower, kToLower) << 25 << upper + lower;
        QTest::newRow("a line added") << empty << line(kFromLower, kToLower) << 25 << lower;
        QTest::newRow("a line taken away") << line(kFromLower, kToLower) << empty << 25 << lower;
        QTest::newRow("a colour changed") << line(kFrom, kTo) << red << 25 << upper;
        QTest::newRow("the view set: every shape moved")
            << noView << line(kFrom, kTo) << 0 << QList<QLineF>();
        QTest::newRow("nothing drawn before the view shows")
            << noView << beforeTheView << -1 << QList<QLineF>();
    }
    void regionFollowsTheChange() {
        QFETCH(std::function<Picture()>, before);
        QFETCH(std::function<Picture()>, after);
        QFETCH(int, limit);
        QFETCH(QList<QLineF>, covered);
        IncrementalRepaint repaint;
        repaint.regionToRepaint(before(), kArea);
        const QRegion region = repaint.regionToRepaint(after(), kArea);
        if (limit < 0) {
            QVERIFY(region.isEmpty());
            return;
        }
        // The area's two corners are always there, so that no line is cut.
        QVERIFY(region.contains(kArea.topLeft()));
        QVERIFY(region.contains(kArea.bottomRight()));
        if (limit == 0) {
            QCOMPARE(region, QRegion(kArea));
            return;
        }
        for (const QLineF& l : covered) {
            QVERIFY(covers(region, {float(l.x1()), float(l.y1())}, {float(l.x2()), float(l.y2())}));
        }
        const QRect box = QRect(pixelOf(kFrom), pixelOf(kToLower)).normalized();
        QVERIFY2(areaOf(region) * 100 < qint64(box.width()) * box.height() * limit,
                 qPrintable(QString::number(areaOf(region))));
        // And the same picture once more asks for nothing.
        QVERIFY(repaint.regionToRepaint(after(), kArea).isEmpty());
    }

    // A paint of a small region (a box over the area that repainted on its own) is cut
    // short of the corners: the next region is that one again, with the corners, and
    // the paint of it owes nothing more.
    void cutPaintIsPaintedAgainWithTheCorners() {
        Picture picture = withView();
        picture.addLine(kFrom, kTo, kWhite);
        IncrementalRepaint repaint;
        QImage image(kArea.size(), QImage::Format_RGB32);
        const QPalette palette;
        const auto paintIn = [&](const QRegion& region) {
            QPainter painter(&image);
            painter.setClipRegion(region);
            return repaint.paint(painter, region, picture, kArea, palette);
        };
        QVERIFY(!paintIn(repaint.regionToRepaint(picture, kArea)));

        const QRegion onTheLine(QRect(pixelOf({0, 0}) - QPoint(20, 10), QSize(40, 20)));
        const QRegion offTheLine(QRect(10, 600, 40, 20));
        QVERIFY(!paintIn(offTheLine));  // no shape painted there: nothing to correct
        QVERIFY(repaint.regionToRepaint(picture, kArea).isEmpty());
        QVERIFY(paintIn(onTheLine));
        const QRegion again = repaint.regionToRepaint(picture, kArea);
        QCOMPARE(again, onTheLine + QRect(kArea.topLeft(), QSize(1, 1)) +
                            QRect(kArea.bottomRight(), QSize(1, 1)));
        QVERIFY(!paintIn(again));
        QVERIFY(repaint.regionToRepaint(picture, kArea).isEmpty());

        // A correction that is itself cut short (a corner covered) is not corrected again.
        QVERIFY(paintIn(onTheLine));
        QVERIFY(!repaint.regionToRepaint(picture, kArea).isEmpty());
        QVERIFY(!paintIn(onTheLine));
        QVERIFY(repaint.regionToRepaint(picture, kArea).isEmpty());
    }
};

QTEST_MAIN(IncrementalRepaintTest)
#include "IncrementalRepaintTest.moc"
