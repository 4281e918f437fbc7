// One scroll-bar step on the real screens, maximised on a 1920 x 1080 screen: from the
// bar's value change to the end of the repaint that follows (the paint of the window's
// dirty region and its flush), as the event loop runs it. Each screen is started first;
// the bars then sweep their whole ranges one unit at a time, there and back, joint by
// joint or axis by axis. The table shows the median and the 99th percentile of the steps.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QWindow>
#include <vector>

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

bool showAndStart(QWidget& screen) {
    screen.show();
    for (int i = 0; i < 1000 && !(screen.windowHandle() && screen.windowHandle()->isExposed());
         ++i) {
        QCoreApplication::processEvents();
    }
    QPushButton* start = screen.findChild<QPushButton*>(QStringLiteral("cmdIni"));
    if (start == nullptr) {
        return false;
    }
    start->click();
    QCoreApplication::processEvents();
    return screen.windowHandle() && screen.windowHandle()->isExposed();
}

template <typename Screen>
void barSteps(benchmark::State& state, Screen& (ScreenSet::*open)(),
              std::vector<const char*> barNames) {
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
    PaintCounter counter(screen.drawingArea());
    std::size_t next = 0;
    int unpainted = 0;
    {
        StepStats stats(state);
        for (auto _ : state) {
            const Step& s = steps[next];
            next = (next + 1) % steps.size();
            const int before = counter.paints();
            stats.start();
            s.bar->setBarValue(s.value);
            // The repaint is a posted event. The event loop runs until the step has painted
            // and a further pass paints nothing more (a repaint may ask for another one).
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
    screen.hide();
}

void directaStep(benchmark::State& state) {
    barSteps<frmDirecta>(state, &ScreenSet::directa,
                         {"vsCintura", "vshombro", "vscodo", "vsmuñeca"});
}

void inversaStep(benchmark::State& state) {
    barSteps<frmInversa>(state, &ScreenSet::inversa, {"vsX", "vsZ", "vsY"});
}

const bool registered = [] {
    benchmark::RegisterBenchmark("step/frmDirecta bar step to painted 1920x1080", directaStep)
        ->UseManualTime()
        ->Iterations(kSteps)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("step/frmInversa bar step to painted 1920x1080", inversaStep)
        ->UseManualTime()
        ->Iterations(kSteps)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

}  // namespace cinematica::bench
