/*
 * Wraps the model's calculations as functions that return plain JavaScript objects and arrays.
 * Poses arrive in degrees and are converted to radians before the model sees them; the inverse
 * solution's angles go out as the search gives them. The picture is made by running the scene
 * against a surface that records its calls, which are then copied out in order.
 */
#include "WebApi.h"

#include <string>

#include "AngleConversion.h"
#include "ArmScene.h"
#include "ForwardKinematics.h"
#include "InverseSearch.h"
#include "RecordingSurface.h"
#include "Variables.h"

namespace cinematica {

namespace {

using emscripten::val;

// A float widens to a JavaScript number without changing its value.
val point(float x, float y, float z) {
    val p = val::object();
    p.set("x", x);
    p.set("y", y);
    p.set("z", z);
    return p;
}

const char* callName(SurfaceCall::Kind kind) {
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
    // Reached only by a kind outside the cases above; the switch has no default.
    return "";
}

}  // namespace

val directa(float cintura, float hombro, float codo, float muneca) {
    const JointPositions j =
        CalcularArticulaciones(degreesToRadians(cintura), degreesToRadians(hombro),
                               degreesToRadians(codo), degreesToRadians(muneca));
    val result = val::object();
    result.set("codo", point(j.Ex, j.Ey, j.Ez));
    result.set("muneca", point(j.Wx, j.Wy, j.Wz));
    result.set("base", point(j.Tx, j.Ty, j.Tz));
    val tilts = val::array();
    tilts.call<void>("push", j.alfa1, j.alfa2, j.alfa3);
    result.set("inclinacion", tilts);
    return result;
}

val inversa(float x, float y, float z) {
    const Solution s = BuscarSolucion(x, y, z);
    val result = val::object();
    result.set("veredicto", val(std::string(s.verdict())));
    result.set("solucion", s.found);
    result.set("candidato", s.candidate);
    // The angles are filled in only for a found solution, so callers can test angulos for null;
    // veredicto and candidato are set either way.
    if (s.found) {
        val angles = val::array();
        angles.call<void>("push", s.teta0, s.teta1, s.teta2, s.teta3);
        result.set("angulos", angles);
    } else {
        result.set("angulos", val::null());
    }
    return result;
}

val dibujo(float cintura, float hombro, float codo, float muneca, bool pinzaCerrada) {
    // A model of its own for each call, so drawing here doesn't touch the state the screens work
    // on.
    Variables variables;
    variables.IniciarModelo();
    // -1 is the open gripper here, so a single toggle closes it.
    variables.pinzaAbierta = -1;
    if (pinzaCerrada) {
        variables.AlternarPinza();
    }
    RecordingSurface surface;
    ArmScene scene(variables, surface);
    // The order of these calls is the order of the recorded list: clearing first, then the frame,
    // then the arm on top.
    surface.clear();
    scene.frame();
    scene.Calcular(degreesToRadians(cintura), degreesToRadians(hombro), degreesToRadians(codo),
                   degreesToRadians(muneca));
    val calls = val::array();
    for (const SurfaceCall& c : surface.calls()) {
        // Each object carries all seven fields whatever its kind, so a reader must go by tipo to
        // know which ones count.
        val call = val::object();
        call.set("tipo", val(callName(c.kind)));
        call.set("x1", c.a.x);
        call.set("y1", c.a.y);
        call.set("x2", c.b.x);
        call.set("y2", c.b.y);
        call.set("color", c.color);
        call.set("radio", c.radius);
        calls.call<void>("push", call);
    }
    return calls;
}

}  // namespace cinematica
