/*
 * Reads the element's current value on each call, so typed text needs no copy here.
 */
#include "HtmlBox.h"

namespace cinematica {

std::string HtmlBox::text() const {
    return element_["value"].as<std::string>();
}

void HtmlBox::setText(const std::string& text) {
    emscripten::val::global("CinematicaPagina").call<void>("ponerTexto", element_, text);
}

}  // namespace cinematica
