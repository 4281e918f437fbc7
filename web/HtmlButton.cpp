/*
 * The caption goes through the page's script, while enabling writes the element's disabled
 * property directly, inverted.
 */
#include "HtmlButton.h"

namespace cinematica {

void HtmlButton::setCaption(const std::string& caption) {
    emscripten::val::global("CinematicaPagina").call<void>("ponerTitulo", element_, caption);
}

void HtmlButton::setEnabled(bool enabled) {
    element_.set("disabled", !enabled);
}

}  // namespace cinematica
