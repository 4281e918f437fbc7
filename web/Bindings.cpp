// What the page's script sees of the module: the calculations of WebApi.h and the
// drawing area's surface, whose calls it paints.
#include <emscripten/bind.h>

#include "AngleConversion.h"
#include "ArmScene.h"
#include "CanvasSurface.h"
#include "ScreenLayout.h"
#include "Variables.h"
#include "WebApi.h"
#include "WebScreens.h"

namespace cinematica {

namespace {

using emscripten::val;

// The shapes since the last clear, as a view into the module's memory: valid until
// the next call into the module.
val surfaceShapes(const CanvasSurface& surface) {
    // Taken by reference: a local copy would be freed on return and leave the view pointing at
    // dead memory. The length counts floats, not shapes, so two shapes give 12.
    const std::vector<float>& shapes = surface.shapes();
    return val(emscripten::typed_memory_view(shapes.size(), shapes.data()));
}

val surfaceView(const CanvasSurface& surface) {
    // The corners are copied into a script array, so unlike the shapes they stay valid after later
    // calls. Corners (-35, 35) and (35, -35) give [-35, 35, 35, -35]. Before a view is set all
    // four are zero, which hasView tells apart.
    val corners = val::array();
    corners.call<void>("push", surface.topLeft().x, surface.topLeft().y, surface.bottomRight().x,
                       surface.bottomRight().y);
    return corners;
}

// The forward screen's picture of a pose in degrees, as the companion's dibujar makes
// it: the view set, then clear, floor grid and arm with the gripper open.
void drawPose(CanvasSurface& surface, float cintura, float hombro, float codo, float muneca) {
    // A fresh model for each call, so no pose depends on the one before; only the surface carries
    // over.
    Variables variables;
    variables.IniciarModelo();
    variables.pinzaAbierta = -1;
    ArmScene scene(variables, surface);
    // The view has to come before any drawing, because CanvasSurface drops shapes added without
    // one. The clear then removes the previous pose, which would otherwise stay beneath this one.
    scene.setView();
    surface.clear();
    scene.frame();
    scene.Calcular(degreesToRadians(cintura), degreesToRadians(hombro), degreesToRadians(codo),
                   degreesToRadians(muneca));
}

const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::button:
            return "button";
        case ControlKind::bar:
            return "bar";
        case ControlKind::entry:
            return "entry";
        case ControlKind::readout:
            return "readout";
        case ControlKind::label:
            return "label";
        case ControlKind::pictureBox:
            // Leaves the switch for the return below it, so every path returns a string, even for
            // a value outside the enumerators.
            break;
    }
    return "pictureBox";
}

const char* alignmentName(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::left:
            return "left";
        case TextAlignment::centre:
            // The script gets the spelling CSS uses for text-align, not the enumerator's.
            return "center";
        case TextAlignment::right:
            break;
    }
    return "right";
}

val text(std::string_view s) {
    // The copy gives embind a std::string, which it turns into a script string that no longer
    // depends on the viewed characters.
    return val(std::string(s));
}

// A screen's layout table, for the page's script to build its elements from.
val layout(const std::string& name) {
    // The first screen whose name matches exactly, case included, is returned; an unknown name
    // falls through to null.
    for (const ScreenLayout* screen : screenLayouts()) {
        if (screen->name != name) {
            continue;
        }
        val result = val::object();
        result.set("name", text(screen->name));
        result.set("caption", text(screen->caption));
        result.set("width", screen->width);
        result.set("height", screen->height);
        // Passed on as the table's number, with red in the low byte: a pure red is 255, so the
        // script has to reorder the bytes for a CSS colour.
        result.set("backgroundColor", screen->backgroundColor);
        val controls = val::array();
        for (const ControlPlace& c : screen->controls) {
            val control = val::object();
            control.set("name", text(c.name));
            control.set("kind", val(kindName(c.kind)));
            control.set("text", text(c.text));
            control.set("accessibleName", text(c.accessibleName));
            control.set("left", c.left);
            control.set("top", c.top);
            control.set("width", c.width);
            control.set("height", c.height);
            control.set("tabOrder", c.tabOrder);
            control.set("enabled", c.enabled);
            control.set("pointSize", c.pointSize);
            control.set("alignment", val(alignmentName(c.alignment)));
            control.set("toolTip", text(c.toolTip));
            // Both steps are set whatever the control's kind, so the script must go by kind before
            // using them.
            control.set("arrowStep", c.bar.arrowStep);
            control.set("trackStep", c.bar.trackStep);
            control.set("textColor", c.textColor);
            control.set("backgroundColor", c.backgroundColor);
            controls.call<void>("push", control);
        }
        result.set("controls", controls);
        return result;
    }
    return val::null();
}

}  // namespace

EMSCRIPTEN_BINDINGS(cinematica) {
    emscripten::function("directa", &directa);
    emscripten::function("inversa", &inversa);
    emscripten::function("dibujo", &dibujo);
    // surfaceShapes and surfaceView are free functions; embind passes the object as their first
    // argument, so the script calls them as methods.
    emscripten::class_<CanvasSurface>("CanvasSurface")
        .constructor<>()
        .function("hasView", &CanvasSurface::hasView)
        .function("version", &CanvasSurface::version)
        .function("shapes", &surfaceShapes)
        .function("view", &surfaceView);
    emscripten::function("drawPose", &drawPose);
    emscripten::function("layout", &layout);
    // embind accepts the raw pointer from surface only with the policy given there, and hands it
    // to the script as the CanvasSurface class registered above.
    emscripten::class_<WebScreens>("WebScreens")
        .constructor<std::string, std::string>()
        .function("start", &WebScreens::start)
        .function("click", &WebScreens::click)
        .function("moveBar", &WebScreens::moveBar)
        .function("surface", &WebScreens::surface, emscripten::allow_raw_pointers());
}

}  // namespace cinematica
