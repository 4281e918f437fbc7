// The vertical bar whose top end is the larger value: every way of moving it up
// raises the value, every way down lowers it, by the arrow or the track step; values
// pulled into a new range count as changes; a drag reports one change, on release.
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include "BarParts.h"
#include "VerticalBar.h"

using namespace cinematica;
using test::partOf;

namespace {

enum class Move {
    UpperArrow,
    LowerArrow,
    TrackAbove,
    TrackBelow,
    UpKey,
    DownKey,
    PageUp,
    PageDown,
    WheelUp,
    WheelDown
};

void wheel(VerticalBar& bar, int delta) {
    const QPointF at(bar.width() / 2.0, bar.height() / 2.0);
    QWheelEvent event(at, bar.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &event);
}

void apply(VerticalBar& bar, Move move) {
    switch (move) {
        case Move::UpperArrow:
            QTest::mouseClick(&bar, Qt::LeftButton, {},
                              partOf(bar, QStyle::SC_ScrollBarSubLine).center());
            break;
        case Move::LowerArrow:
            QTest::mouseClick(&bar, Qt::LeftButton, {},
                              partOf(bar, QStyle::SC_ScrollBarAddLine).center());
            break;
        case Move::TrackAbove:
            QTest::mouseClick(&bar, Qt::LeftButton, {},
                              partOf(bar, QStyle::SC_ScrollBarSubPage).center());
            break;
        case Move::TrackBelow:
            QTest::mouseClick(&bar, Qt::LeftButton, {},
                              partOf(bar, QStyle::SC_ScrollBarAddPage).center());
            break;
        case Move::UpKey:
            QTest::keyClick(&bar, Qt::Key_Up);
            break;
        case Move::DownKey:
            QTest::keyClick(&bar, Qt::Key_Down);
            break;
        case Move::PageUp:
            QTest::keyClick(&bar, Qt::Key_PageUp);
            break;
        case Move::PageDown:
            QTest::keyClick(&bar, Qt::Key_PageDown);
            break;
        case Move::WheelUp:
            wheel(bar, 120);
            break;
        case Move::WheelDown:
            wheel(bar, -120);
            break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Move)

class VerticalBarTest : public QObject {
    Q_OBJECT
  private slots:
    void movesFollowTheTop_data();
    void movesFollowTheTop();
    void endsOneAtATime();
    void codeChangesNotifyOnlyOnRealChange();
    void dragNotifiesOnceOnRelease();
};

void VerticalBarTest::movesFollowTheTop_data() {
    QTest::addColumn<Move>("move");
    QTest::addColumn<int>("trackStep");
    QTest::addColumn<int>("expected");  // from 0 in -45..45

    for (int track : {5, 1}) {
        const QByteArray t = QByteArray::number(track);
        QTest::newRow("upper arrow, track " + t) << Move::UpperArrow << track << 1;
        QTest::newRow("lower arrow, track " + t) << Move::LowerArrow << track << -1;
        QTest::newRow("track above, track " + t) << Move::TrackAbove << track << track;
        QTest::newRow("track below, track " + t) << Move::TrackBelow << track << -track;
        QTest::newRow("Up key, track " + t) << Move::UpKey << track << 1;
        QTest::newRow("Down key, track " + t) << Move::DownKey << track << -1;
        QTest::newRow("Page Up, track " + t) << Move::PageUp << track << track;
        QTest::newRow("Page Down, track " + t) << Move::PageDown << track << -track;
    }
    // The wheel moves by the arrow step times the desktop's lines per notch.
    const int lines = QApplication::wheelScrollLines();
    QTest::newRow("wheel up") << Move::WheelUp << 5 << lines;
    QTest::newRow("wheel down") << Move::WheelDown << 5 << -lines;
}

void VerticalBarTest::movesFollowTheTop() {
    QFETCH(Move, move);
    QFETCH(int, trackStep);
    QFETCH(int, expected);

    QWidget window;
    auto* bar = new VerticalBar(&window);
    bar->setGeometry(10, 10, 9, 41);  // the screens' size: 135 x 615 twips
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setEnds(45, -45);
    bar->setSteps(1, trackStep);
    bar->setBarValue(0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bar->setFocus();

    QSignalSpy changes(bar, &VerticalBar::barValueChanged);
    apply(*bar, move);
    QCOMPARE(bar->barValue(), expected);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.front().front().toInt(), expected);
}

void VerticalBarTest::endsOneAtATime() {
    VerticalBar bar;
    bar.setEnds(1, -1);
    bar.setBarValue(1);
    QSignalSpy changes(&bar, &VerticalBar::barValueChanged);

    // Bottom end raised past the value and the top end: both ends meet there and the
    // value is pulled up to it, which is a change.
    bar.setBottomEnd(45);
    QCOMPARE(bar.bottomEnd(), 45);
    QCOMPARE(bar.topEnd(), 45);
    QCOMPARE(bar.barValue(), 45);
    bar.setTopEnd(120);
    QCOMPARE(bar.topEnd(), 120);
    QCOMPARE(bar.bottomEnd(), 45);
    QCOMPARE(bar.barValue(), 45);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.front().front().toInt(), 45);

    // A value inside the new ends is left alone and nothing is reported.
    changes.clear();
    bar.setBarValue(90);
    changes.clear();
    bar.setBottomEnd(-10);
    bar.setTopEnd(100);
    QCOMPARE(bar.barValue(), 90);
    QCOMPARE(changes.size(), 0);

    // Lowering the top end below the value pulls it down.
    bar.setTopEnd(50);
    QCOMPARE(bar.barValue(), 50);
    QCOMPARE(changes.size(), 1);
}

void VerticalBarTest::codeChangesNotifyOnlyOnRealChange() {
    VerticalBar bar;
    bar.setEnds(-20, -100);
    bar.setBarValue(-90);
    QSignalSpy changes(&bar, &VerticalBar::barValueChanged);
    bar.setBarValue(-90);
    QCOMPARE(changes.size(), 0);
    bar.setBarValue(-80);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.front().front().toInt(), -80);
    // Beyond an end the value stops at the end.
    bar.setBarValue(0);
    QCOMPARE(bar.barValue(), -20);
    QCOMPARE(changes.size(), 2);
}

void VerticalBarTest::dragNotifiesOnceOnRelease() {
    QWidget window;
    auto* bar = new VerticalBar(&window);
    bar->setGeometry(10, 10, 20, 200);
    bar->setEnds(45, -45);
    bar->setSteps(1, 5);
    bar->setBarValue(0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy changes(bar, &VerticalBar::barValueChanged);
    const QPoint grip = partOf(*bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    for (int dy = 5; dy <= 40; dy += 5) {
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(0, -dy)),
                         bar->mapToGlobal(QPointF(grip + QPoint(0, -dy))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QVERIFY(bar->sliderPosition() != bar->value());  // the thumb moved, the value not yet
    QCOMPARE(changes.size(), 0);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(0, -40));
    QCOMPARE(changes.size(), 1);
    QVERIFY(bar->barValue() > 0);  // dragged up: raised
    QCOMPARE(changes.front().front().toInt(), bar->barValue());
}

QTEST_MAIN(VerticalBarTest)
#include "VerticalBarTest.moc"
