#pragma once

#include "ScreenControls.h"

namespace cinematica {

// A number format given by its symbols alone (decimal separator, minus sign, digits), for
// a binding without a locale library of its own, such as a web page that takes the
// decimal separator from the browser's language. Numbers are written as view/Readout.h
// writes them in these symbols; a typed text reads as
//     [sign] digits [separator digits] [exponent]   or   [sign] separator digits ...
// where the sign is "+", "-", U+2212 or the format's minus sign, the digits are ASCII or
// the format's own, the separator is the format's, and the exponent is "e" or "E" with
// an optional sign and at least one digit. This is the syntax the desktop's locales
// read, but for group separators, which only the desktop takes ("1,234" in English).
class PlainNumberLocale : public NumberLocale {
  public:
    explicit PlainNumberLocale(NumberSymbols symbols = {}) : symbols_(std::move(symbols)) {}

    NumberSymbols symbols() const override { return symbols_; }
    std::optional<double> readNumber(std::string_view text) const override;

  private:
    NumberSymbols symbols_;
};

}  // namespace cinematica
