/*
 * Hands the bar's whole state to the page's script each time, so the script needs no earlier call
 * to draw it.
 */
#include "HtmlBar.h"

namespace cinematica {

HtmlBar::HtmlBar(emscripten::val element, int top, int bottom, int value)
    : StoredBar(top, bottom, value), element_(std::move(element)) {
    // Draws the initial state; element_ is already initialised here.
    shown();
}

void HtmlBar::shown() {
    emscripten::val::global("CinematicaPagina")
        .call<void>("mostrarBarra", element_, topEnd(), bottomEnd(), value(), isEnabled());
}

}  // namespace cinematica
