/*
 * Forwards caption and colour to the page's script along with the element, keeping no copy of
 * either here.
 */
#include "HtmlLabel.h"

namespace cinematica {

void HtmlLabel::setCaption(const std::string& caption) {
    emscripten::val::global("CinematicaPagina").call<void>("ponerTexto", element_, caption);
}

void HtmlLabel::setTextColor(Color color) {
    emscripten::val::global("CinematicaPagina").call<void>("ponerColor", element_, color);
}

}  // namespace cinematica
