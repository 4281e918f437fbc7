#include <QTest>

#include <random>

#include "StoredBar.h"
#include "VerticalBar.h"

using namespace cinematica;

// A bar that keeps its own state, for bindings whose toolkit raises no change when code
// sets a value, held to the desktop's bar: after every assignment of a value or an end,
// the same value and ends and the same number of change notifications.
class StoredBarTest : public QObject {
    Q_OBJECT
  private slots:
    void matchesTheDesktopBar_data();
    void matchesTheDesktopBar();
    void notifiesInsideTheAssignment();
};

namespace {

class CountingBar : public StoredBar {
  public:
    using StoredBar::StoredBar;
    int changes = 0;
    int shows = 0;

  protected:
    void shown() override { ++shows; }
};

}  // namespace

void StoredBarTest::matchesTheDesktopBar_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 40; ++seed) {
        QTest::addRow("seed %u", seed) << seed;
    }
}

void StoredBarTest::matchesTheDesktopBar() {
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    const auto any = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const int top = any(-50, 50);
    const int bottom = top - any(0, 60);
    const int value = any(bottom, top);

    VerticalBar desktop;
    desktop.setEnds(top, bottom);
    desktop.setBarValue(value);
    int desktopChanges = 0;
    connect(&desktop, &VerticalBar::barValueChanged, this, [&] { ++desktopChanges; });
    CountingBar stored(top, bottom, value);
    stored.onValueChanged([&stored] { ++stored.changes; });

    for (int step = 0; step < 200; ++step) {
        const int n = any(-120, 120);
        switch (any(0, 3)) {
            case 0:
                desktop.setTopEnd(n);
                stored.setTopEnd(n);
                break;
            case 1:
                desktop.setBottomEnd(n);
                stored.setBottomEnd(n);
                break;
            default: {
                // Mostly values near the present one, so many assignments change nothing.
                const int v = any(0, 2) == 0 ? n : stored.value() + any(-1, 1);
                desktop.setBarValue(v);
                stored.setValue(v);
                break;
            }
        }
        QCOMPARE(stored.value(), desktop.barValue());
        QCOMPARE(stored.topEnd(), desktop.topEnd());
        QCOMPARE(stored.bottomEnd(), desktop.bottomEnd());
        QCOMPARE(stored.changes, desktopChanges);
    }
}

void StoredBarTest::notifiesInsideTheAssignment() {
    CountingBar bar(30, -30, 0);
    int seenValue = 99;
    int shownBefore = -1;
    bar.onValueChanged([&] {
        seenValue = bar.value();
        shownBefore = bar.shows;
    });
    bar.setValue(12);
    // The step sees the new value, already shown, before setValue returns.
    QCOMPARE(seenValue, 12);
    QCOMPARE(shownBefore, 1);
    bar.setEnabled(false);
    QVERIFY(!bar.isEnabled());
    QCOMPARE(bar.shows, 2);
}

QTEST_MAIN(StoredBarTest)
#include "StoredBarTest.moc"
