#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QtGlobal>
#include <cstdio>

#include "Controls.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "frmPrincipal.h"

namespace {

// Without a display Qt would stop with a long platform-plugin trace; one line with the
// way to run the program under a virtual display says more.
bool displayAvailable() {
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// For measuring start-up (scripts/measure-process.sh): with
// CINEMATICA_EXIT_AFTER_FIRST_PAINT=1 the program ends with status 0 as soon as the
// menu's first paint has been handed to the window system, so the time the whole
// process takes is the time to the painted menu plus the teardown.
class ExitAfterFirstPaint : public QObject {
  public:
    explicit ExitAfterFirstPaint(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Queued, so that the paint in progress is finished and flushed first.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool done_ = false;
};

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
    cinematica::setUpApplication(app);

    cinematica::Variables variables;
    cinematica::ScreenSet screens(variables);
    cinematica::frmPrincipal& menu = screens.principal();
    if (qEnvironmentVariable("CINEMATICA_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1")) {
        new ExitAfterFirstPaint(menu);
    }
    menu.show();
    return app.exec();
}
