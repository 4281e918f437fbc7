#pragma once

#include <emscripten/val.h>

#include "ScreenControls.h"

namespace cinematica {

// A label on the page: an element whose text is the caption, in its text colour.
class HtmlLabel : public Label {
  public:
    explicit HtmlLabel(emscripten::val element) : element_(std::move(element)) {}

    void setCaption(const std::string& caption) override;
    void setTextColor(Color color) override;

  private:
    emscripten::val element_;
};

}  // namespace cinematica
