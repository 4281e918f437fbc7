/*
 * Works two simulated screens through every position of their bars, with drawing calls that do
 * nothing, so that the arithmetic behind them is recorded. A sweep starts one thread per record;
 * each thread builds its own screen, presses its start button and runs nested loops that move the
 * bars. The outermost bar's values are dealt out among the threads, so no position is counted
 * twice and no two threads share a record. The totals are read after every thread has been joined.
 */
#include "ScreenSweep.h"

#include <atomic>
#include <thread>

#include "DirectaSteps.h"
#include "FakeScreen.h"
#include "InversaSteps.h"
#include "PlainNumberLocale.h"
#include "Variables.h"

namespace cinematica::test {

namespace {

// Draws nothing: the sweeps need the drawing's arithmetic, not its calls.
class NullSurface : public Surface {
  public:
    void clear() override {}
    void setView(ViewPoint, ViewPoint) override {}
    void setCurrentPoint(ViewPoint) override {}
    void line(ViewPoint, ViewPoint, Color) override {}
    void lineTo(ViewPoint, Color) override {}
    void circle(ViewPoint, float) override {}
};

class NullArea : public DrawingArea {
  public:
    Surface& surface() override { return surface_; }

  private:
    NullSurface surface_;
};

// A base class, so that these members are constructed before the derived screens' controls and
// steps, and destroyed after them.
struct Screen {
    Variables variables;
    PlainNumberLocale locale;
    NullArea area;
    FakeNavigation navigation;
};

struct ForwardScreen : Screen {
    FakeControls c{directaLayout()};
    // Must stay declared after c: members are built in order of declaration, and this one looks
    // its controls up in c.
    DirectaSteps steps{
        variables, locale, area, navigation,
        DirectaSteps::Controls{c.button("cmdIni"), c.button("cmdHome"), c.button("cmdSalir"),
                               c.button("cmdPinza"), c.bar("vsCintura"), c.bar("vshombro"),
                               c.bar("vscodo"), c.bar("vsmuñeca"), c.box("txtcintura"),
                               c.box("txthombro"), c.box("txtcodo"), c.box("txtmuñeca"),
                               c.box("cx"), c.box("cy"), c.box("cz")}};
};

struct InverseScreen : Screen {
    FakeControls c{inversaLayout()};
    InversaSteps steps{
        variables, locale, area, navigation,
        InversaSteps::Controls{c.button("cmdIni"), c.button("cmdHome"), c.button("cmdPinza"),
                               c.button("cmdSalir"), c.bar("vsX"), c.bar("vsY"), c.bar("vsZ"),
                               c.box("txtX"), c.box("txtY"), c.box("txtZ"), c.box("txtcintura"),
                               c.box("txthombro"), c.box("txtcodo"), c.box("txtmuñeca"),
                               c.label("lblSol")}};
};

// Runs work(thread index) on one thread per record and waits for all.
template <typename Work>
void onThreads(std::vector<RecordedArguments>& records, Work work) {
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < records.size(); ++t) {
        threads.emplace_back([&records, &work, t] {
            // Opened before the work, so the calls made while a screen is built are noted as well.
            // Each thread uses its own element of records, which must not be resized before the
            // join.
            const RecordingScope scope(records[t]);
            work(static_cast<int>(t));
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

}  // namespace

SweepCounts sweepForwardScreen(std::vector<RecordedArguments>& records) {
    std::atomic<long long> poses = 0;
    const int threads = static_cast<int>(records.size());
    onThreads(records, [&](int t) {
        ForwardScreen screen;
        screen.steps.loadStep();
        screen.c.button("cmdIni").click();
        FakeBar& cintura = screen.c.bar("vsCintura");
        FakeBar& hombro = screen.c.bar("vshombro");
        FakeBar& codo = screen.c.bar("vscodo");
        FakeBar& muneca = screen.c.bar("vsmuñeca");
        long long visited = 0;
        // The shoulder's values are shared out: each thread meets the arguments of its
        // own shoulder angles, and every thread the waist's.
        for (int h = hombro.bottomEnd() + t; h <= hombro.topEnd(); h += threads) {
            // With 4 threads and a bottom end of 0, thread 1 takes 1, 5, 9 and so on; a thread
            // that starts past the top end visits nothing.
            hombro.userMoved(h);
            for (int w = cintura.bottomEnd(); w <= cintura.topEnd(); ++w) {
                cintura.userMoved(w);
                for (int e = codo.bottomEnd(); e <= codo.topEnd(); ++e) {
                    // From the second value on, this move finds the wrist bar still at its top end
                    // from the last inner loop. Only the innermost moves are counted.
                    codo.userMoved(e);
                    for (int m = muneca.bottomEnd(); m <= muneca.topEnd(); ++m) {
                        muneca.userMoved(m);
                        ++visited;
                    }
                }
            }
        }
        // Added once per thread, so the inner loop touches no shared counter.
        poses += visited;
    });
    return {poses.load(), 0};
}

SweepCounts sweepInverseScreen(std::vector<RecordedArguments>& records) {
    std::atomic<long long> targets = 0;
    const int threads = static_cast<int>(records.size());
    onThreads(records, [&](int t) {
        InverseScreen screen;
        screen.c.button("cmdIni").click();
        FakeBar& x = screen.c.bar("vsX");
        FakeBar& y = screen.c.bar("vsY");
        FakeBar& z = screen.c.bar("vsZ");
        long long visited = 0;
        // Dealt out like the shoulder's values: with 3 threads and a bottom end of -10, thread 2
        // takes -8, -5, -2 and so on.
        for (int i = x.bottomEnd() + t; i <= x.topEnd(); i += threads) {
            x.userMoved(i);
            for (int j = y.bottomEnd(); j <= y.topEnd(); ++j) {
                y.userMoved(j);
                for (int k = z.bottomEnd(); k <= z.topEnd(); ++k) {
                    z.userMoved(k);
                    screen.c.button("cmdPinza").click();
                    ++visited;
                }
            }
        }
        targets += visited;
    });
    return {0, targets.load()};
}

}  // namespace cinematica::test
