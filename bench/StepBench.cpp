// One scroll-bar step on the real screens, maximised on a 1920 x 1080 screen: from the
// bar's value change to the end of the repaint that follows (the paint of the window's
// dirty region and its flush), as the event loop runs it. Each screen is started first;
// the bars then sweep their whole ranges one unit at a time, there and back, joint by
// joint or axis by axis. The table shows the median and the 99th percentile of the steps,
// beside the same for the floor: a plain Qt window with a scroll bar and a label showing
// its value (FloorWindow.h), stepped the same way.
//
// The idle/ rows take each step after 30 ms asleep, as a click comes after the last one.
// What a step runs and touches has then left the caches (on this virtual machine even
// when the CPU spins instead of sleeping), as it has inside a click on a real display
// (scripts/measure-real-display.sh); the step/ rows, one step straight after the other,
// show the work with warm caches.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QWindow>
#include <chrono>
#include <thread>
#include <vector>

#include "FloorWindow.h"
#include "QtSurface.h"
#include "ScreenSet.h"
#include "StepStats.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmDirecta.h"
#include "frmInversa.h"

namespace cinematica::bench {

namespace {

constexpr int kSteps = 3000;
constexpr int kIdleSteps = 400;
constexpr std::chrono::milliseconds kIdle{30};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints() const { return paints_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints_;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    int paints_ = 0;
};

struct Step {
    VerticalBar* bar;
    int value;
};

// Every bar from where it stands up to its top end, down to its bottom end and back,
// one unit per step.
std::vector<Step> sweep(const std::vector<VerticalBar*>& bars) {
    std::vector<Step> steps;
    for (VerticalBar* bar : bars) {
        const int home = bar->barValue();
        for (int v = home + 1; v <= bar->topEnd(); ++v) {
            steps.push_back({bar, v});
        }
        for (int v = bar->topEnd() - 1; v >= bar->bottomEnd(); --v) {
            steps.push_back({bar, v});
        }
        for (int v = bar->bottomEnd() + 1; v <= home; ++v) {
            steps.push_back({bar, v});
        }
    }
    return steps;
}

bool shown(QWidget& window) {
    for (int i = 0; i < 1000 && !(window.windowHandle() && window.windowHandle()->isExposed());
         ++i) {
        QCoreApplication::processEvents();
    }
    return window.windowHandle() && window.windowHandle()->isExposed();
}

bool showAndStart(QWidget& screen) {
    screen.show();
    if (!shown(screen)) {
        return false;
    }
    QPushButton* start = screen.findChild<QPushButton*>(QStringLiteral("cmdIni"));
    if (start == nullptr) {
        return false;
    }
    start->click();
    QCoreApplication::processEvents();
    return screen.windowHandle() && screen.windowHandle()->isExposed();
}

// Makes change(0), change(1), ... change(count - 1) and over again, one an iteration,
// each timed from the change until the event loop has painted the widget and a further
// pass paints nothing more (a repaint may ask for another one), after idle asleep.
template <typename Change>
void timeSteps(benchmark::State& state, QWidget& painted, std::size_t count, Change change,
               std::chrono::milliseconds idle) {
    PaintCounter counter(painted);
    std::size_t next = 0;
    int unpainted = 0;
    {
        StepStats stats(state);
        for (auto _ : state) {
            if (idle.count() > 0) {
                std::this_thread::sleep_for(idle);
            }
            const int before = counter.paints();
            stats.start();
            change(next);
            next = (next + 1) % count;
            int seen = before;
            for (int pass = 0; pass < 10; ++pass) {
                QCoreApplication::processEvents();
                const int now = counter.paints();
                if (now == seen && now != before) {
                    break;
                }
                seen = now;
            }
            stats.stop();
            unpainted += counter.paints() == before ? 1 : 0;
        }
    }
    state.counters["unpainted"] = unpainted;
}

template <typename Screen>
void barSteps(benchmark::State& state, Screen& (ScreenSet::*open)(),
              std::vector<const char*> barNames, std::chrono::milliseconds idle) {
    Variables variables;
    ScreenSet screens(variables);
    Screen& screen = (screens.*open)();
    if (!showAndStart(screen)) {
        state.SkipWithError("the screen was not shown");
        return;
    }
    if (screen.size() != QSize(1920, 1080)) {
        state.SkipWithError("the maximised screen is not 1920 x 1080 pixels");
        return;
    }
    std::vector<VerticalBar*> bars;
    for (const char* name : barNames) {
        bars.push_back(screen.template findChild<VerticalBar*>(QString::fromUtf8(name)));
        if (bars.back() == nullptr) {
            state.SkipWithError("a bar is missing");
            return;
        }
    }
    const std::vector<Step> steps = sweep(bars);
    timeSteps(
        state, screen.drawingArea(), steps.size(),
        [&](std::size_t i) { steps[i].bar->setBarValue(steps[i].value); }, idle);
    screen.hide();
}

void floorSteps(benchmark::State& state, std::chrono::milliseconds idle) {
    FloorWindow floor;
    floor.window.showMaximized();
    if (!shown(floor.window)) {
        state.SkipWithError("the floor's window was not shown");
        return;
    }
    if (floor.window.size() != QSize(1920, 1080)) {
        state.SkipWithError("the maximised floor window is not 1920 x 1080 pixels");
        return;
    }
    QCoreApplication::processEvents();
    // From 50 up to 100, down to 0 and back, as the screens' bars sweep.
    std::vector<int> values;
    for (int v = 51; v <= 100; ++v) {
        values.push_back(v);
    }
    for (int v = 99; v >= 0; --v) {
        values.push_back(v);
    }
    for (int v = 1; v <= 50; ++v) {
        values.push_back(v);
    }
    timeSteps(
        state, *floor.label, values.size(), [&](std::size_t i) { floor.bar->setValue(values[i]); },
        idle);
}

const std::vector<const char*> kDirectaBars = {"vsCintura", "vshombro", "vscodo", "vsmuñeca"};
const std::vector<const char*> kInversaBars = {"vsX", "vsZ", "vsY"};

void directaStep(benchmark::State& state) {
    barSteps<frmDirecta>(state, &ScreenSet::directa, kDirectaBars, {});
}

void inversaStep(benchmark::State& state) {
    barSteps<frmInversa>(state, &ScreenSet::inversa, kInversaBars, {});
}

void floorStep(benchmark::State& state) {
    floorSteps(state, {});
}

void directaIdleStep(benchmark::State& state) {
    barSteps<frmDirecta>(state, &ScreenSet::directa, kDirectaBars, kIdle);
}

void floorIdleStep(benchmark::State& state) {
    floorSteps(state, kIdle);
}

const bool registered = [] {
    const auto add = [](const char* name, void (*run)(benchmark::State&), int iterations) {
        benchmark::RegisterBenchmark(name, run)
            ->UseManualTime()
            ->Iterations(iterations)
            ->Unit(benchmark::kMicrosecond);
    };
    add("step/frmDirecta bar step to painted 1920x1080", directaStep, kSteps);
    add("step/frmInversa bar step to painted 1920x1080", inversaStep, kSteps);
    add("step/plain Qt bar and label step to painted 1920x1080", floorStep, kSteps);
    add("idle/frmDirecta bar step after 30 ms idle", directaIdleStep, kIdleSteps);
    add("idle/plain Qt bar and label step after 30 ms idle", floorIdleStep, kIdleSteps);
    return true;
}();

}  // namespace

}  // namespace cinematica::bench
