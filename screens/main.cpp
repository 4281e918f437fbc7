#include <QApplication>
#include <QtGlobal>
#include <cstdio>

#include "Pantallas.h"
#include "Variables.h"
#include "frmPrincipal.h"

namespace {

// Without a display Qt would stop with a long platform-plugin trace; one line with the
// way to run the program under a virtual display says more.
bool displayAvailable() {
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fputs(
            "cinematica: no display to open a window on (DISPLAY, WAYLAND_DISPLAY and "
            "QT_QPA_PLATFORM are unset); run it under Xvfb: xvfb-run -a "
            "build/default/screens/cinematica\n",
            stderr);
        return 1;
    }

    QApplication app(argc, argv);
    // The program ends only through the menu; hiding one screen before showing the
    // next never counts as closing the last window.
    app.setQuitOnLastWindowClosed(false);

    cinematica::Variables variables;
    cinematica::Pantallas pantallas(variables);
    pantallas.principal().show();
    return app.exec();
}
