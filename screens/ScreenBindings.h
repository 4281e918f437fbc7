#pragma once

#include <deque>
#include <functional>

#include "BarBinding.h"
#include "BoxBinding.h"
#include "ButtonBinding.h"
#include "LabelBinding.h"
#include "QtNumberLocale.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace cinematica {

class VerticalBar;

// One screen's widgets as its steps see them, and the user's number format: each
// binding made here lives, at the same address, as long as this object.
class ScreenBindings {
  public:
    Button& button(QPushButton& button) { return buttons_.emplace_back(button); }
    Bar& bar(VerticalBar& bar) { return bars_.emplace_back(bar); }
    // 'textSet' runs after each new text the steps write.
    Box& box(QLineEdit& box, std::function<void()> textSet = {}) {
        return boxes_.emplace_back(box, std::move(textSet));
    }
    // 'captionSet' runs after each new caption the steps write.
    Label& label(QLabel& label, std::function<void()> captionSet = {}) {
        return labels_.emplace_back(label, std::move(captionSet));
    }
    const NumberLocale& locale() const { return locale_; }

  private:
    std::deque<ButtonBinding> buttons_;
    std::deque<BarBinding> bars_;
    std::deque<BoxBinding> boxes_;
    std::deque<LabelBinding> labels_;
    QtNumberLocale locale_;
};

}  // namespace cinematica
