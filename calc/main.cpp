#include <QApplication>
#include <QByteArray>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Calculator.h"
#include "FdOutputBuffer.h"

namespace {

// The companion reports its own failures in one line each; Qt's notes about the
// environment (no runtime folder, the offscreen platform) would only bury them.
void keepSerious(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "cinematica-calc: " << message.toStdString() << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The input is read through its own buffer, not byte by byte through stdio.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);

    // Pictures are painted off screen: no display is needed or opened, and none of the
    // command line is handed to Qt.
    std::unique_ptr<QApplication> app;
    if (cinematica::Calculator::drawsPictures(args)) {
        qInstallMessageHandler(keepSerious);
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        static int qtArgc = 1;
        static char name[] = "cinematica-calc";
        static char* qtArgv[] = {name, nullptr};
        app = std::make_unique<QApplication>(qtArgc, qtArgv);
    }

    // Output through buffers that remember why a write failed.
    cinematica::FdOutputBuffer outBuffer(1);
    cinematica::FdOutputBuffer errBuffer(2);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    cinematica::Calculator calculator(std::cin, out, err);
    const int code = calculator.run(args);
    err.flush();
    return code;
}
