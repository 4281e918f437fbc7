#pragma once

#include <QMetaObject>

#include "ScreenControls.h"

class QPushButton;

namespace cinematica {

// A push button as the screens' steps see it: its clicks run the step attached to it.
class ButtonBinding : public Button {
  public:
    explicit ButtonBinding(QPushButton& button);
    ~ButtonBinding() override;
    ButtonBinding(const ButtonBinding&) = delete;
    ButtonBinding& operator=(const ButtonBinding&) = delete;

    // The accessible name follows the caption, so a screen reader reads what the
    // button now does.
    void setCaption(const std::string& caption) override;
    void setEnabled(bool enabled) override;

  private:
    QPushButton& button_;
    QMetaObject::Connection connection_;
};

}  // namespace cinematica
