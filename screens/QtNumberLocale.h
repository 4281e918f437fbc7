#pragma once

#include "ScreenControls.h"

namespace cinematica {

// The user's number format as Qt gives it: the default QLocale at the moment of each
// call, so a change of the default takes effect at the next text written or read.
// Typed texts are read by QLocale itself, as they always were on the desktop.
class QtNumberLocale : public NumberLocale {
  public:
    NumberSymbols symbols() const override;
    std::optional<double> readNumber(std::string_view text) const override;
};

}  // namespace cinematica
