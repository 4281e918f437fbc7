/*
 * Forwards the steps' calls to a VerticalBar and passes the bar's change signal back through
 * valueChanged.
 */
#include "BarBinding.h"

#include "VerticalBar.h"

namespace cinematica {

BarBinding::BarBinding(VerticalBar& bar)
    : bar_(bar),
      connection_(
          QObject::connect(&bar, &VerticalBar::barValueChanged, [this] { valueChanged(); })) {}

BarBinding::~BarBinding() {
    // The lambda captures this, so a bar that outlives the binding would otherwise call into a
    // destroyed object.
    QObject::disconnect(connection_);
}

int BarBinding::value() const {
    return bar_.barValue();
}

void BarBinding::setValue(int value) {
    bar_.setBarValue(value);
}

void BarBinding::setTopEnd(int top) {
    bar_.setTopEnd(top);
}

void BarBinding::setBottomEnd(int bottom) {
    bar_.setBottomEnd(bottom);
}

void BarBinding::setEnabled(bool enabled) {
    bar_.setEnabled(enabled);
}

}  // namespace cinematica
