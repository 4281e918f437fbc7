#pragma once

#include <functional>

#include "ScreenControls.h"

class QLabel;

namespace cinematica {

// A label as the screens' steps see it. 'captionSet' runs after each new caption (the
// inverse screen passes its verdict on to screen readers there).
class LabelBinding : public Label {
  public:
    explicit LabelBinding(QLabel& label, std::function<void()> captionSet = {})
        : label_(label), captionSet_(std::move(captionSet)) {}

    void setCaption(const std::string& caption) override;
    void setTextColor(Color color) override;

  private:
    QLabel& label_;
    std::function<void()> captionSet_;
};

}  // namespace cinematica
