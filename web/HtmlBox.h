#pragma once

#include <emscripten/val.h>

#include "ScreenControls.h"

namespace cinematica {

// A text box on the page: an <input> element, read-only or not as the layout says; its
// text is the element's value, what the user typed included.
class HtmlBox : public Box {
  public:
    explicit HtmlBox(emscripten::val element) : element_(std::move(element)) {}

    std::string text() const override;
    void setText(const std::string& text) override;

  private:
    emscripten::val element_;
};

}  // namespace cinematica
