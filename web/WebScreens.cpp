/*
 * Builds each screen on first use and routes the user's actions to it. A Screen asks the page's
 * script to build its elements, wraps them in control objects keyed by layout name, and then gets
 * the steps that work on those controls. Clicks and bar moves come in by name, reach the matching
 * control, and go on from there to the steps; the steps come back through navigate() and
 * endProgram(). The forward and inverse steps are built on the same variables_ and locale_.
 */
#include "WebScreens.h"

#include <emscripten/val.h>

#include "CanvasSurface.h"
#include "CreditosSteps.h"
#include "DirectaSteps.h"
#include "HtmlBar.h"
#include "HtmlBox.h"
#include "HtmlButton.h"
#include "HtmlLabel.h"
#include "InversaSteps.h"
#include "PrincipalSteps.h"
#include "ScreenLayout.h"

namespace cinematica {

namespace {

using emscripten::val;

val page() {
    return val::global("CinematicaPagina");
}

// The menu's case breaks out to the final return, so a value outside the enumeration also gets the
// menu's layout.
const ScreenLayout& layoutOf(ScreenName name) {
    switch (name) {
        case ScreenName::creditos:
            return creditosLayout();
        case ScreenName::directa:
            return directaLayout();
        case ScreenName::inversa:
            return inversaLayout();
        case ScreenName::principal:
            break;
    }
    return principalLayout();
}

// Steps get the drawing area through the base class; surface_ is public so that
// WebScreens::surface() can hand out the concrete canvas.
class CanvasArea : public DrawingArea {
  public:
    Surface& surface() override { return surface_; }
    CanvasSurface surface_;
};

}  // namespace

// One screen's elements as its steps see them, and the steps.
struct WebScreens::Screen {
    std::string name;
    std::map<std::string, std::unique_ptr<HtmlButton>> buttons;
    std::map<std::string, std::unique_ptr<HtmlBar>> bars;
    std::map<std::string, std::unique_ptr<HtmlBox>> boxes;
    std::map<std::string, std::unique_ptr<HtmlLabel>> labels;
    // Members are destroyed in reverse order, so the steps below go before the area and the
    // controls they were given.
    CanvasArea area;
    // Only the pointer that matches the screen is filled; the other three stay null.
    std::unique_ptr<PrincipalSteps> principal;
    std::unique_ptr<CreditosSteps> creditos;
    std::unique_ptr<DirectaSteps> directa;
    std::unique_ptr<InversaSteps> inversa;

    explicit Screen(const ScreenLayout& layout) : name(layout.name) {
        // The elements must exist before the loop asks for them by name.
        page().call<void>("construir", name);
        for (const ControlPlace& c : layout.controls) {
            const std::string control(c.name);
            val element = page().call<val>("elemento", name, control);
            switch (c.kind) {
                case ControlKind::button:
                    buttons[control] = std::make_unique<HtmlButton>(element);
                    break;
                case ControlKind::bar:
                    bars[control] =
                        std::make_unique<HtmlBar>(element, c.bar.top, c.bar.bottom, c.bar.value);
                    // The constructor takes only the limits and the value, so the enabled state
                    // from the layout is applied afterwards.
                    bars[control]->setEnabled(c.enabled);
                    break;
                case ControlKind::entry:
                case ControlKind::readout:
                    boxes[control] = std::make_unique<HtmlBox>(element);
                    break;
                case ControlKind::label:
                    labels[control] = std::make_unique<HtmlLabel>(element);
                    break;
                // No control object is needed: steps draw through area instead.
                case ControlKind::pictureBox:
                    break;
            }
        }
    }

    // at() never inserts, unlike operator[], so a name missing from the layout can't leave a null
    // control behind to be dereferenced. The names passed in screen() must therefore match the
    // layout tables exactly, including the ñ.
    Button& button(const char* n) { return *buttons.at(n); }
    Bar& bar(const char* n) { return *bars.at(n); }
    Box& box(const char* n) { return *boxes.at(n); }
    Label& label(const char* n) { return *labels.at(n); }
};

WebScreens::WebScreens(const std::string& decimalSeparator, const std::string& minusSign)
    : locale_(NumberSymbols{decimalSeparator, minusSign, U'0'}) {}

// Defined here because destroying the map needs the complete Screen type, which the header only
// declares.
WebScreens::~WebScreens() = default;

void WebScreens::start() {
    screen(ScreenName::principal);
    page().call<void>("mostrar", std::string(principalLayout().name));
}

// Returns the existing screen or makes it. The slot is filled before the steps are created, since
// they take references to the controls the new Screen owns; these stay put because each control is
// held by its own unique_ptr.
WebScreens::Screen& WebScreens::screen(ScreenName name) {
    // operator[] adds a null entry for a new name, which is why made() tests the pointer as well
    // as the name.
    std::unique_ptr<Screen>& slot = screens_[name];
    if (slot) {
        return *slot;
    }
    slot = std::make_unique<Screen>(layoutOf(name));
    Screen& s = *slot;
    switch (name) {
        case ScreenName::principal:
            s.principal = std::make_unique<PrincipalSteps>(
                *this, PrincipalSteps::Controls{s.button("cmdCred"), s.button("cmdDirecta"),
                                                s.button("cmdInversa"), s.button("cmdSalir")});
            break;
        case ScreenName::creditos:
            s.creditos = std::make_unique<CreditosSteps>(
                *this, CreditosSteps::Controls{s.button("cmdSalir")});
            break;
        case ScreenName::directa:
            s.directa = std::make_unique<DirectaSteps>(
                variables_, locale_, s.area, *this,
                DirectaSteps::Controls{
                    s.button("cmdIni"), s.button("cmdHome"), s.button("cmdSalir"),
                    s.button("cmdPinza"), s.bar("vsCintura"), s.bar("vshombro"), s.bar("vscodo"),
                    s.bar("vsmuñeca"), s.box("txtcintura"), s.box("txthombro"), s.box("txtcodo"),
                    s.box("txtmuñeca"), s.box("cx"), s.box("cy"), s.box("cz")});
            // Runs once, when the screen is made, so coming back to it later keeps its state.
            s.directa->loadStep();
            break;
        case ScreenName::inversa:
            s.inversa = std::make_unique<InversaSteps>(
                variables_, locale_, s.area, *this,
                InversaSteps::Controls{s.button("cmdIni"), s.button("cmdHome"),
                                       s.button("cmdPinza"), s.button("cmdSalir"), s.bar("vsX"),
                                       s.bar("vsY"), s.bar("vsZ"), s.box("txtX"), s.box("txtY"),
                                       s.box("txtZ"), s.box("txtcintura"), s.box("txthombro"),
                                       s.box("txtcodo"), s.box("txtmuñeca"), s.label("lblSol")});
            break;
    }
    return s;
}

// The target is made between hiding and showing, because on a first visit its elements don't exist
// yet. For example, the first move from principal to directa hides the menu, builds directa and
// runs its load step, then shows it; a later one only hides and shows.
void WebScreens::navigate(ScreenName from, ScreenName to) {
    page().call<void>("ocultar", std::string(layoutOf(from).name));
    screen(to);
    page().call<void>("mostrar", std::string(layoutOf(to).name));
}

void WebScreens::endProgram() {
    page().call<void>("terminar");
}

// Looks a screen up by its layout name without ever building one; null means that it hasn't been
// made yet or that the name is unknown.
WebScreens::Screen* WebScreens::made(const std::string& name) {
    for (auto& [key, s] : screens_) {
        if (s && s->name == name) {
            return s.get();
        }
    }
    return nullptr;
}

// A screen not yet made or a control that isn't a button is ignored silently.
void WebScreens::click(const std::string& screenName, const std::string& control) {
    Screen* s = made(screenName);
    if (s == nullptr) {
        return;
    }
    const auto b = s->buttons.find(control);
    if (b != s->buttons.end()) {
        b->second->userClicked();
    }
}

void WebScreens::moveBar(const std::string& screenName, const std::string& control, int value) {
    Screen* s = made(screenName);
    if (s == nullptr) {
        return;
    }
    const auto b = s->bars.find(control);
    // A disabled bar drops the move here, before its value can change or its steps hear of it.
    if (b != s->bars.end() && b->second->isEnabled()) {
        b->second->userMoved(value);
    }
}

// Every Screen has an area, so any screen already made gives a pointer, even one without a
// picture; the WebScreens object owns the canvas.
CanvasSurface* WebScreens::surface(const std::string& screenName) {
    Screen* s = made(screenName);
    return s == nullptr ? nullptr : &s->area.surface_;
}

}  // namespace cinematica
