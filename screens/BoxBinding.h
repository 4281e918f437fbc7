#pragma once

#include "ScreenControls.h"

class QLineEdit;

namespace cinematica {

// A text box as the screens' steps see it.
class BoxBinding : public Box {
  public:
    explicit BoxBinding(QLineEdit& box) : box_(box) {}

    std::string text() const override;
    void setText(const std::string& text) override;

  private:
    QLineEdit& box_;
};

}  // namespace cinematica
