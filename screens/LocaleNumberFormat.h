#pragma once

#include "ScreenControls.h"

namespace cinematica {

// The user's number format as Qt gives it: the default QLocale at the moment of each
// call, so a change of the default takes effect at the next text written or read.
class LocaleNumberFormat : public NumberFormat {
  public:
    std::string wholeText(int value) const override;
    std::string tenthsText(float value) const override;
    std::string wholeDegreesText(float radians) const override;
    std::string wholeDegreesText(double radians) const override;
    std::optional<double> readNumber(std::string_view text) const override;
};

}  // namespace cinematica
