#pragma once

#include <emscripten/val.h>

#include "StoredBar.h"

namespace cinematica {

// A vertical scroll bar on the page: an element with the slider role that the page's
// script draws (arrows, track, thumb) from the state kept here, and whose clicks, keys
// and drags it passes to userMoved(). The change notification is the stored bar's.
class HtmlBar : public StoredBar {
  public:
    HtmlBar(emscripten::val element, int top, int bottom, int value);

  protected:
    void shown() override;

  private:
    emscripten::val element_;
};

}  // namespace cinematica
