// The watch that makes the program accessible to a screen reader started after it puts
// its own hooks into Qt's object-creation hooks while the accessibility bridge starts,
// and puts the earlier ones back. Another thread (Qt's D-Bus thread, making and
// destroying objects as the bus talks) may read the watch's hooks just before they are
// put back and call them after: such late calls must do no harm and still reach the hooks
// that were there before.
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

#include "AccessibilityStatusWatch.h"

extern "C" Q_DECL_IMPORT quintptr qtHookData[];

namespace {

constexpr int kAddQObject = 3;
constexpr int kRemoveQObject = 4;
using ObjectHook = void (*)(QObject*);

// The hooks in place before the watch: they note the watch's own hooks, which are the
// ones in Qt's table while the watch calls them on to these, and count their calls.
std::atomic<quintptr> watchAdd{0}, watchRemove{0};
std::atomic<int> adds{0}, removes{0};

std::atomic<bool> startDone{false};

// A thread that meets the watch's hook first is held inside it until the bridge has
// started and the earlier hooks are back: the rest of the watch's hook then runs late.
void note(std::atomic<quintptr>& watchHook, int slot, ObjectHook earlier) {
    const quintptr inTable = qtHookData[slot];
    quintptr none = 0;
    if (inTable != reinterpret_cast<quintptr>(earlier) &&
        watchHook.compare_exchange_strong(none, inTable)) {
        for (int i = 0; i < 2000000 && !startDone; ++i) {
            std::this_thread::yield();
        }
    }
}

void earlierAdd(QObject*) {
    note(watchAdd, kAddQObject, &earlierAdd);
    ++adds;
}

void earlierRemove(QObject*) {
    note(watchRemove, kRemoveQObject, &earlierRemove);
    ++removes;
}

}  // namespace

class AccessibilityStatusWatchTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&earlierAdd);
        qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&earlierRemove);
        // Other threads make and destroy objects all the while the bridge starts.
        std::atomic<int> started{0};
        std::atomic<bool> stop{false};
        std::vector<std::thread> churn;
        for (int t = 0; t < 4; ++t) {
            churn.emplace_back([&] {
                ++started;
                while (!stop) {
                    QObject object;
                }
            });
        }
        while (started < 4) {
            std::this_thread::yield();
        }
        cinematica::AccessibilityStatusWatch::install(*QCoreApplication::instance());
        startDone = true;
        stop = true;
        for (std::thread& t : churn) {
            t.join();
        }
    }

    void earlierHooksAreBackAfterTheStart() {
        QCOMPARE(qtHookData[kAddQObject], reinterpret_cast<quintptr>(&earlierAdd));
        QCOMPARE(qtHookData[kRemoveQObject], reinterpret_cast<quintptr>(&earlierRemove));
        const int before = adds;
        { QObject plain; }
        QCOMPARE(adds.load(), before + 1);
    }

    void lateCallsFromAnotherThreadDoNoHarm() {
        if (watchAdd == 0 || watchRemove == 0) {
            QSKIP("the watch put no hooks of its own into Qt's table here");
        }
        const auto add = reinterpret_cast<ObjectHook>(watchAdd.load());
        const auto remove = reinterpret_cast<ObjectHook>(watchRemove.load());
        QObject target;
        const int addsBefore = adds, removesBefore = removes;
        std::thread late([&] {
            add(&target);
            remove(&target);
        });
        late.join();
        add(&target);
        remove(&target);
        // Each late call was handed on to the hook that was there before.
        QCOMPARE(adds.load(), addsBefore + 2);
        QCOMPARE(removes.load(), removesBefore + 2);
    }
};

QTEST_MAIN(AccessibilityStatusWatchTest)
#include "AccessibilityStatusWatchTest.moc"
