#pragma once

#include <functional>

#include "ScreenControls.h"

class QLineEdit;

namespace cinematica {

// A text box as the screens' steps see it. 'textSet' runs after each new text (the
// forward screen passes its gripper base on to screen readers there).
class BoxBinding : public Box {
  public:
    explicit BoxBinding(QLineEdit& box, std::function<void()> textSet = {})
        : box_(box), textSet_(std::move(textSet)) {}

    std::string text() const override;
    void setText(const std::string& text) override;

  private:
    QLineEdit& box_;
    std::function<void()> textSet_;
};

}  // namespace cinematica
