// A whole session on the real screens, for measuring the program's peak memory
// (scripts/measure-process.sh runs it under /usr/bin/time): the menu opens, then the
// forward screen is opened and started and each of its bars is swept over its whole
// range one unit at a time, there and back, with every repaint run; back to the menu,
// the same on the inverse screen, back to the menu, once more to the forward screen for
// one more sweep of the shoulder, back to the menu, and "&Salir" ends the program. It
// uses whatever platform Qt picks (an X display under Xvfb in the script). With
// CINEMATICA_SESSION_VERBOSE set it tells the size each screen was used at.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <initializer_list>

#include "Controls.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmPrincipal.h"

namespace {

void settle(QWidget& window) {
    for (int i = 0; i < 2000 && !(window.windowHandle() && window.windowHandle()->isExposed());
         ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
}

QWidget& activeScreen() {
    QWidget* w = QApplication::activeWindow();
    if (w == nullptr) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible()) {
                w = top;
            }
        }
    }
    if (w == nullptr) {
        std::fputs("session: no screen is shown\n", stderr);
        std::exit(1);
    }
    return *w;
}

void click(QWidget& screen, const char* name) {
    auto* button = screen.findChild<QPushButton*>(QString::fromUtf8(name));
    if (button == nullptr || !button->isEnabled()) {
        std::fprintf(stderr, "session: no enabled button %s on %s\n", name,
                     qPrintable(screen.objectName()));
        std::exit(1);
    }
    button->click();
    QCoreApplication::processEvents();
}

void sweepBars(QWidget& screen, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        auto* bar = screen.findChild<cinematica::VerticalBar*>(QString::fromUtf8(name));
        if (bar == nullptr) {
            std::fprintf(stderr, "session: no bar %s\n", name);
            std::exit(1);
        }
        const int home = bar->barValue();
        const auto stepTo = [bar](int v) {
            bar->setBarValue(v);
            QCoreApplication::processEvents();
        };
        for (int v = home + 1; v <= bar->topEnd(); ++v)
            stepTo(v);
        for (int v = bar->topEnd() - 1; v >= bar->bottomEnd(); --v)
            stepTo(v);
        for (int v = bar->bottomEnd() + 1; v <= home; ++v)
            stepTo(v);
    }
}

QWidget& openScreen(QWidget& menu, const char* button) {
    click(menu, button);
    QWidget& screen = activeScreen();
    settle(screen);
    // The screens open maximised; on a bare X server no window manager carries that
    // out, so the session does it, and every screen is measured at the screen's size.
    const QRect available = screen.screen()->availableGeometry();
    if (screen.frameGeometry() != available) {
        screen.setGeometry(available);
        settle(screen);
    }
    if (qEnvironmentVariableIsSet("CINEMATICA_SESSION_VERBOSE")) {
        std::fprintf(stderr, "session: %s is %d x %d\n", qPrintable(screen.objectName()),
                     screen.width(), screen.height());
    }
    return screen;
}

// With CINEMATICA_SESSION_VERBOSE set: where the memory is at this point, as anonymous,
// file-backed and shared pages (with CINEMATICA_SESSION_SMAPS, mapping by mapping).
void reportMemory(const char* where) {
    if (!qEnvironmentVariableIsSet("CINEMATICA_SESSION_VERBOSE")) {
        return;
    }
    std::fprintf(stderr, "session: memory %s\n", where);
    if (std::FILE* f = std::fopen(qEnvironmentVariableIsSet("CINEMATICA_SESSION_SMAPS")
                                      ? "/proc/self/smaps"
                                      : "/proc/self/smaps_rollup",
                                  "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f) != nullptr) {
            std::fputs(line, stderr);
        }
        std::fclose(f);
    }
}

void session(cinematica::ScreenSet& screens) {
    QWidget& menu = screens.principal();
    settle(menu);

    QWidget& directa = openScreen(menu, "cmdDirecta");
    click(directa, "cmdIni");
    sweepBars(directa, {"vsCintura", "vshombro", "vscodo", "vsmuñeca"});
    reportMemory("after the forward screen's sweep");
    click(directa, "cmdSalir");
    settle(menu);

    QWidget& inversa = openScreen(menu, "cmdInversa");
    click(inversa, "cmdIni");
    sweepBars(inversa, {"vsX", "vsY", "vsZ"});
    reportMemory("after the inverse screen's sweep");
    click(inversa, "cmdSalir");
    settle(menu);

    // Back to the forward screen, painted afresh into a new backing store, for one more sweep.
    QWidget& again = openScreen(menu, "cmdDirecta");
    sweepBars(again, {"vshombro"});
    click(again, "cmdSalir");
    settle(menu);
    reportMemory("back on the menu at the end");

    click(menu, "cmdSalir");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    cinematica::setUpApplication(app);
    cinematica::Variables variables;
    cinematica::ScreenSet screens(variables);
    screens.principal().show();
    QTimer::singleShot(0, [&screens] { session(screens); });
    return app.exec();
}
