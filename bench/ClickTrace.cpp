/*
 * Brackets the delivery of chosen events, and a bar's step, with timestamped lines of text.
 * notify() and the slots connected by traceBar() append through write() to one buffer shared by
 * the whole process; the SIGTERM handler or the destructor flushes it to the file the constructor
 * opened. All of it depends on tracing_, which stays false when the variable is empty or the file
 * cannot be opened.
 */
#include "ClickTrace.h"

#include <fcntl.h>
#include <unistd.h>
#include <QAbstractSlider>
#include <QEvent>
#include <QPointer>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <vector>

namespace cinematica::bench {

namespace {

// The lines are kept in memory and written when the program ends (realclick ends it
// with SIGTERM), so that tracing adds no system call to a click.
std::vector<char> kept;
std::size_t keptLength = 0;
int traceFile = -1;

void writeKept() {
    std::size_t done = 0;
    while (done < keptLength) {
        const ssize_t n = ::write(traceFile, kept.data() + done, keptLength - done);
        // One call may take only part of the data, so the loop continues from done; an error drops
        // the rest.
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    keptLength = 0;
}

void writeKeptAndExit(int) {
    // write() and _exit() are safe in a signal handler.
    writeKept();
    // Skips destructors, so ~TracingApplication() does not run after this flush.
    _exit(0);
}

double nowSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

TracingApplication::TracingApplication(int& argc, char** argv) : QApplication(argc, argv) {
    const QByteArray path = qgetenv("CINEMATICA_CLICK_TRACE");
    if (path.isEmpty()) {
        return;
    }
    traceFile = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (traceFile < 0) {
        return;
    }
    // About 100 bytes a line and twenty lines a click: thousands of clicks.
    kept.resize(std::size_t{16} << 20);
    // Installed last, because the handler needs the open file and the sized buffer.
    std::signal(SIGTERM, writeKeptAndExit);
    tracing_ = true;
}

TracingApplication::~TracingApplication() {
    if (tracing_) {
        // Restored before the flush, so that a SIGTERM during it cannot start writing the same
        // lines again.
        std::signal(SIGTERM, SIG_DFL);
        writeKept();
        ::close(traceFile);
    }
}

void TracingApplication::write(const char* what, const QObject* object) {
    const std::size_t room = kept.size() - keptLength;
    // The buffer does not grow: with under 512 bytes left, further lines are dropped.
    if (room < 512) {
        return;
    }
    const int n =
        object == nullptr
            ? std::snprintf(kept.data() + keptLength, room, "%.7f %s\n", nowSeconds(), what)
            : std::snprintf(
                  kept.data() + keptLength, room, "%.7f %s %s %s\n", nowSeconds(), what,
                  object->metaObject()->className(),
                  object->objectName().isEmpty() ? "-" : object->objectName().toUtf8().constData());
    // snprintf returns the full length wanted, so n >= room means a cut line; keptLength then
    // stays put and the line is not kept.
    if (n > 0 && static_cast<std::size_t>(n) < room) {
        keptLength += static_cast<std::size_t>(n);
    }
}

bool TracingApplication::notify(QObject* receiver, QEvent* event) {
    if (!tracing_ || receiver == nullptr) {
        return QApplication::notify(receiver, event);
    }
    const char* begin = nullptr;
    const char* end = nullptr;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Delivered to the native window first, which passes it on to the widget
            // under it.
            if (receiver->isWindowType()) {
                begin = "press-begin";
                end = "press-end";
            }
            break;
        case QEvent::UpdateRequest:
            if (receiver->isWidgetType()) {
                begin = "update-begin";
                end = "update-end";
            }
            break;
        case QEvent::Paint:
            if (receiver->isWidgetType()) {
                begin = "paint-begin";
                end = "paint-end";
            }
            break;
        default:
            break;
    }
    if (begin == nullptr) {
        return QApplication::notify(receiver, event);
    }
    write(begin, receiver);
    // Handling the event may delete the receiver; the pointer then becomes null and the end line
    // has no class or name.
    const QPointer<QObject> alive(receiver);
    const bool handled = QApplication::notify(receiver, event);
    write(end, alive.data());
    return handled;
}

void TracingApplication::traceBar(QAbstractSlider& bar) {
    if (!tracing_) {
        return;
    }
    // Emitted before the slider takes its new value. At the end of the range the value stays the
    // same, so a step-begin has no step-end after it.
    connect(&bar, &QAbstractSlider::actionTriggered, this,
            [this, &bar] { write("step-begin", &bar); });
    connect(&bar, &QAbstractSlider::valueChanged, this, [this, &bar] { write("step-end", &bar); });
}

}  // namespace cinematica::bench
