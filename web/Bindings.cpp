// What the page's script sees of the module: the calculations of WebApi.h and the
// drawing area's surface, whose calls it paints.
#include <emscripten/bind.h>

#include "AngleConversion.h"
#include "ArmScene.h"
#include "CanvasSurface.h"
#include "Variables.h"
#include "WebApi.h"

namespace cinematica {

namespace {

using emscripten::val;

// The shapes since the last clear, as a view into the module's memory: valid until
// the next call into the module.
val surfaceShapes(const CanvasSurface& surface) {
    const std::vector<float>& shapes = surface.shapes();
    return val(emscripten::typed_memory_view(shapes.size(), shapes.data()));
}

val surfaceView(const CanvasSurface& surface) {
    val corners = val::array();
    corners.call<void>("push", surface.topLeft().x, surface.topLeft().y, surface.bottomRight().x,
                       surface.bottomRight().y);
    return corners;
}

// The forward screen's picture of a pose in degrees, as the companion's dibujar makes
// it: the view set, then clear, floor grid and arm with the gripper open.
void drawPose(CanvasSurface& surface, float cintura, float hombro, float codo, float muneca) {
    Variables variables;
    variables.IniciarModelo();
    variables.pinzaAbierta = -1;
    ArmScene scene(variables, surface);
    scene.setView();
    surface.clear();
    scene.frame();
    scene.Calcular(degreesToRadians(cintura), degreesToRadians(hombro), degreesToRadians(codo),
                   degreesToRadians(muneca));
}

}  // namespace

EMSCRIPTEN_BINDINGS(cinematica) {
    emscripten::function("directa", &directa);
    emscripten::function("inversa", &inversa);
    emscripten::function("dibujo", &dibujo);
    emscripten::class_<CanvasSurface>("CanvasSurface")
        .constructor<>()
        .function("hasView", &CanvasSurface::hasView)
        .function("version", &CanvasSurface::version)
        .function("shapes", &surfaceShapes)
        .function("view", &surfaceView);
    emscripten::function("drawPose", &drawPose);
}

}  // namespace cinematica
