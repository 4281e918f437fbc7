// Benchmarks of the drawing: the arm scene's calls into a recording surface (no pixels),
// and a full redraw of the Qt surface at 1920 x 1080 into an image, painted by the code
// the surface's paint event runs.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "AngleConversion.h"
#include "ArmScene.h"
#include "InverseSearch.h"
#include "LocaleReadout.h"
#include "QtSurface.h"
#include "RecordingSurface.h"
#include "Variables.h"

namespace cinematica::bench {

namespace {

// The forward screen's home pose in radians, as its bars give it.
struct HomePose {
    float t0 = degreesToRadians(kHomePose[0]);
    float t1 = degreesToRadians(kHomePose[1]);
    float t2 = degreesToRadians(kHomePose[2]);
    float t3 = degreesToRadians(kHomePose[3]);
};

struct RecordedScene {
    Variables variables;
    RecordingSurface surface;
    ArmScene scene{variables, surface};
    RecordedScene() {
        variables.IniciarModelo();
        variables.pinzaAbierta = -1;
        scene.setView();
    }
};

void sceneFrame(benchmark::State& state) {
    RecordedScene r;
    for (auto _ : state) {
        r.surface.forget();
        r.scene.frame();
        benchmark::DoNotOptimize(r.surface.calls().data());
    }
}

void sceneCalcular(benchmark::State& state) {
    RecordedScene r;
    const HomePose p;
    const NumberSymbols format = numberSymbolsOf();
    for (auto _ : state) {
        r.surface.forget();
        const GripperBaseReadout readout = r.scene.Calcular(p.t0, p.t1, p.t2, p.t3, format);
        benchmark::DoNotOptimize(readout.cx.data());
    }
}

void scenePonerLineasFloat(benchmark::State& state) {
    RecordedScene r;
    const HomePose p;
    const NumberSymbols format = numberSymbolsOf();
    for (auto _ : state) {
        r.surface.forget();
        const JointAnglesReadout readout = r.scene.PonerLineas(p.t0, p.t1, p.t2, p.t3, format);
        benchmark::DoNotOptimize(readout.cintura.data());
    }
}

void scenePonerLineasDouble(benchmark::State& state) {
    RecordedScene r;
    // The pose the inverse search finds for the inverse screen's home target.
    const Solution s = BuscarSolucion(18, 0, 12);
    const NumberSymbols format = numberSymbolsOf();
    for (auto _ : state) {
        r.surface.forget();
        const JointAnglesReadout readout =
            r.scene.PonerLineas(s.teta0, s.teta1, s.teta2, s.teta3, format);
        benchmark::DoNotOptimize(readout.cintura.data());
    }
}

// Clear, grid and arm kept by the surface, then painted over the whole image.
void fullRedraw(benchmark::State& state) {
    Variables variables;
    variables.IniciarModelo();
    variables.pinzaAbierta = -1;
    QtSurface surface;
    ArmScene scene(variables, surface);
    scene.setView();
    const HomePose p;
    QImage image(QSize(1920, 1080), QImage::Format_RGB32);
    for (auto _ : state) {
        surface.clear();
        scene.frame();
        scene.Calcular(p.t0, p.t1, p.t2, p.t3);
        QPainter painter(&image);
        surface.paintPicture(painter, image.size());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("scene/frame into RecordingSurface", sceneFrame);
    benchmark::RegisterBenchmark("scene/Calcular float into RecordingSurface", sceneCalcular);
    benchmark::RegisterBenchmark("scene/PonerLineas float into RecordingSurface",
                                 scenePonerLineasFloat);
    benchmark::RegisterBenchmark("scene/PonerLineas double into RecordingSurface",
                                 scenePonerLineasDouble);
    benchmark::RegisterBenchmark("draw/full redraw 1920x1080 into QImage", fullRedraw)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

}  // namespace cinematica::bench
