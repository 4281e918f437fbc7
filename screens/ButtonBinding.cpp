/*
 * Routes a push button's clicks to the attached step and applies the caption and enabled state
 * that steps set.
 */
#include "ButtonBinding.h"

#include <QPushButton>

#include "Controls.h"

namespace cinematica {

ButtonBinding::ButtonBinding(QPushButton& button)
    : button_(button),
      connection_(QObject::connect(&button, &QPushButton::clicked, [this] { clicked(); })) {}

ButtonBinding::~ButtonBinding() {
    // Without this, a later click would run the lambda on a destroyed binding.
    QObject::disconnect(connection_);
}

void ButtonBinding::setCaption(const std::string& caption) {
    setButtonCaption(button_, QString::fromStdString(caption));
}

void ButtonBinding::setEnabled(bool enabled) {
    button_.setEnabled(enabled);
}

}  // namespace cinematica
