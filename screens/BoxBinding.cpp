/*
 * Carries text between the steps' std::string and a line edit's QString, converting through UTF-8.
 */
#include "BoxBinding.h"

#include <QLineEdit>

namespace cinematica {

std::string BoxBinding::text() const {
    return box_.text().toStdString();
}

void BoxBinding::setText(const std::string& text) {
    box_.setText(QString::fromStdString(text));
    // Calling an empty std::function would throw.
    if (textSet_) {
        textSet_();
    }
}

}  // namespace cinematica
