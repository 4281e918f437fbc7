// The drawing calls of the forward screen's picture of each pose read from the standard
// input (waist, shoulder, elbow, wrist in degrees, one pose a line), made by the desktop's
// scene code on a recording surface: clear, floor grid, arm, the gripper open. One call a
// line: its kind, then the bits of its floats (x1 y1 x2 y2 radius, as unsigned 32-bit
// integers) and its colour; a blank line ends each pose. The browser tests hold the
// page's Cinematica.dibujo to these.
#include <bit>
#include <cstdint>
#include <cstdio>

#include "AngleConversion.h"
#include "ArmScene.h"
#include "RecordingSurface.h"
#include "Variables.h"

using namespace cinematica;

namespace {

const char* kindName(SurfaceCall::Kind kind) {
    switch (kind) {
        case SurfaceCall::Kind::Clear:
            return "limpiar";
        case SurfaceCall::Kind::SetView:
            return "vista";
        case SurfaceCall::Kind::SetCurrentPoint:
            return "punto";
        case SurfaceCall::Kind::Line:
            return "linea";
        case SurfaceCall::Kind::LineTo:
            return "lineaHasta";
        case SurfaceCall::Kind::Circle:
            return "circulo";
    }
    return "";
}

std::uint32_t bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

}  // namespace

int main() {
    float c = 0, h = 0, k = 0, m = 0;
    while (std::scanf("%f %f %f %f", &c, &h, &k, &m) == 4) {
        Variables variables;
        variables.IniciarModelo();
        variables.pinzaAbierta = -1;
        RecordingSurface surface;
        ArmScene scene(variables, surface);
        surface.clear();
        scene.frame();
        scene.Calcular(degreesToRadians(c), degreesToRadians(h), degreesToRadians(k),
                       degreesToRadians(m));
        for (const SurfaceCall& call : surface.calls()) {
            std::printf("%s %u %u %u %u %u %d\n", kindName(call.kind), bits(call.a.x),
                        bits(call.a.y), bits(call.b.x), bits(call.b.y), bits(call.radius),
                        static_cast<int>(call.color));
        }
        std::printf("\n");
    }
    return 0;
}
