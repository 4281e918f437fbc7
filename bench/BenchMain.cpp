// The benchmarks' own main: the drawing and screen benchmarks need a QApplication, and
// the screen benchmarks a screen of 1920 x 1080 pixels. Without a platform chosen by
// the caller, Qt's offscreen platform is used with one such screen and no window frame,
// so a maximised screen covers exactly 1920 x 1080.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryFile>
#include <QtGlobal>

namespace {

// Written to a temporary file that lives until the program ends.
constexpr char kOffscreenConfig[] = R"({
    "synchronousWindowSystemEvents": false,
    "windowFrameMargins": false,
    "screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]
})";

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryFile config;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        if (!config.open() || config.write(kOffscreenConfig) < 0 || !config.flush()) {
            qFatal("bench: cannot write the offscreen platform's configuration");
        }
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
