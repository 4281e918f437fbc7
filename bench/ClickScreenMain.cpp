// One kinematics screen of the program, opened from the menu, started and maximised,
// for the real-display measurer (bench/realclick.c), which clicks one of its bars'
// arrows: "directa" (the shoulder bar) or "inversa" (the x bar; "inversa vsY" for the y
// bar). It tells the window and the arrows' places on standard output (BarArrows.h) and
// runs until it is ended.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>

#include "BarArrows.h"
#include "ClickTrace.h"
#include "Controls.h"
#include "QtSurface.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

namespace {

void runEventsFor(int ms) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    while (timer.isActive()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    cinematica::bench::TracingApplication app(argc, argv);
    cinematica::setUpApplication(app);
    const bool inverse = argc > 1 && std::strcmp(argv[1], "inversa") == 0;
    if (argc < 2 || (!inverse && std::strcmp(argv[1], "directa") != 0)) {
        std::fprintf(stderr, "usage: %s directa|inversa [name of the bar]\n", argv[0]);
        return 2;
    }
    cinematica::Variables variables;
    cinematica::ScreenSet pantallas(variables);
    pantallas.principal().show();
    QWidget& screen = inverse ? static_cast<QWidget&>(pantallas.inversa())
                              : static_cast<QWidget&>(pantallas.directa());
    pantallas.navigate(pantallas.principal(), screen);
    // The window manager maximises the screen; let it, and the first paints, happen.
    runEventsFor(800);
    screen.findChild<QPushButton*>(QStringLiteral("cmdIni"))->click();
    runEventsFor(300);
    const char* barName = argc > 2 ? argv[2] : inverse ? "vsX" : "vshombro";
    auto* bar = screen.findChild<cinematica::VerticalBar*>(QString::fromUtf8(barName));
    if (bar == nullptr) {
        std::fputs("click_screen: no bar\n", stderr);
        return 1;
    }
    if (qEnvironmentVariableIsSet("CINEMATICA_CLICK_VERBOSE")) {
        const auto* area = screen.findChild<cinematica::QtSurface*>();
        std::fprintf(stderr, "click_screen: %s is %d x %d, background kept: %s (%zu bytes)\n",
                     argv[1], screen.width(), screen.height(),
                     area != nullptr && area->hasBackgroundCache() ? "yes" : "no",
                     area != nullptr ? area->backgroundCacheBytes() : 0);
    }
    app.traceBar(*bar);
    cinematica::bench::announceBar(screen, *bar);
    return app.exec();
}
