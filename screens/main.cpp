#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QRegularExpression>
#include <QTimer>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Controls.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "frmPrincipal.h"

namespace {

// Without a usable display Qt stops with a long platform-plugin message and SIGABRT;
// one line with the way to run the program under a virtual display says more.
constexpr const char* kUseXvfb = "run it under Xvfb: xvfb-run -a cinematica";

// An empty variable names no display, the same as an unset one.
bool displayNamed() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The platform plugin Qt's message says it could not find, or an empty text.
QString missingPlatformPlugin(const QString& message) {
    static const QRegularExpression notFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]+)\""));
    return notFound.match(message).captured(1);
}

// Whether the user chose the platform (the variable, or Qt's -platform option).
bool platformChosen(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// While the application object is being made, Qt's platform messages are held back:
// if no platform can be opened (a display that is gone, say) the program ends with
// one line that carries the first of them as the reason; otherwise they are handed on
// as they came. On a Wayland session Qt tries its Wayland plugin first, which Debian
// ships apart (qt6-wayland); where it is not installed the program starts on X11
// (XWayland) on purpose, and Qt's note that it could not find the plugin is dropped,
// unless the user chose the platform. Where the platform the user chose has no plugin,
// the line names the package to install, since a display is there.
// The context's strings are Qt's own literals, alive for the whole run.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;

void holdPlatformMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        QString reason = text.section(QLatin1Char('\n'), 0, 0);
        for (const HeldMessage& held : *heldMessages) {
            if (held.type != QtDebugMsg) {
                reason = held.text.section(QLatin1Char('\n'), 0, 0);
                break;
            }
        }
        const QString plugin = missingPlatformPlugin(reason);
        if (plugin.startsWith(QLatin1String("wayland"))) {
            std::fprintf(stderr,
                         "cinematica: Qt's platform plugin \"%s\" is not installed; install "
                         "qt6-wayland, or start the program without QT_QPA_PLATFORM to use "
                         "X11\n",
                         qPrintable(plugin));
            std::fflush(stderr);
            std::_Exit(1);
        }
        const QString display = qEnvironmentVariable("DISPLAY");
        std::fprintf(
            stderr, "cinematica: no display to open a window on (%s: %s); %s\n",
            display.isEmpty() ? "no DISPLAY" : qPrintable(QStringLiteral("DISPLAY=") + display),
            qPrintable(reason), kUseXvfb);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
        heldMessages->push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    previousHandler(type, context, text);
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
    if (!displayNamed()) {
        std::fprintf(stderr,
                     "cinematica: no display to open a window on (DISPLAY, WAYLAND_DISPLAY and "
                     "QT_QPA_PLATFORM are unset or empty); %s\n",
                     kUseXvfb);
        return 1;
    }

    const bool chosen = platformChosen(argc, argv);
    std::vector<HeldMessage> held;
    heldMessages = &held;
    previousHandler = qInstallMessageHandler(holdPlatformMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : held) {
        if (!chosen && !missingPlatformPlugin(m.text).isEmpty()) {
            continue;  // Qt went on to the next platform, which opened
        }
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        previousHandler(m.type, context, m.text);
    }
    heldMessages = nullptr;

    cinematica::setUpApplication(app);
    QIcon icon;
    for (const char* file : {":/icons/cinematica-48.png", ":/icons/cinematica-128.png"}) {
        icon.addFile(QString::fromLatin1(file));
    }
    QApplication::setWindowIcon(icon);

    cinematica::Variables variables;
    cinematica::ScreenSet screens(variables);
    cinematica::frmPrincipal& menu = screens.principal();
    if (qEnvironmentVariable("CINEMATICA_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1")) {
        new ExitAfterFirstPaint(menu);
    }
    menu.show();
    return app.exec();
}
