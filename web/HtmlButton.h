#pragma once

#include <emscripten/val.h>

#include "ScreenControls.h"

namespace cinematica {

// A push button on the page: a <button> element, its caption and disabled state set
// through the page's script (page.js), which passes a user's click to userClicked().
class HtmlButton : public Button {
  public:
    explicit HtmlButton(emscripten::val element) : element_(std::move(element)) {}

    void setCaption(const std::string& caption) override;
    void setEnabled(bool enabled) override;

    void userClicked() { clicked(); }

  private:
    emscripten::val element_;
};

}  // namespace cinematica
