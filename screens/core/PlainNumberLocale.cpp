#include "PlainNumberLocale.h"

#include <cstddef>
#include <locale>
#include <sstream>
#include <string>

#include "Utf8.h"

namespace cinematica {

namespace {

// Reads a text one character at a time, turning what it recognises into the plain
// spelling "-12.5e-3" that the C locale reads.
class PlainReader {
  public:
    PlainReader(std::string_view text, const NumberSymbols& symbols)
        : text_(text), symbols_(symbols) {}

    std::optional<std::string> plainSpelling() {
        std::string plain;
        takeSign(plain);
        const std::size_t whole = takeDigits(plain);
        std::size_t fraction = 0;
        if (takeLiteral(symbols_.decimalSeparator)) {
            plain += '.';
            fraction = takeDigits(plain);
        }
        nonZero_ = plain.find_first_of("123456789") != std::string::npos;
        if (whole + fraction == 0) {
            return std::nullopt;
        }
        if (takeLiteral("e") || takeLiteral("E")) {
            plain += 'e';
            takeSign(plain);
            if (takeDigits(plain) == 0) {
                return std::nullopt;
            }
        }
        if (position_ != text_.size()) {
            return std::nullopt;
        }
        return plain;
    }

    // Whether a digit before the exponent is not zero (known once the text is read).
    bool nonZero() const { return nonZero_; }

  private:
    bool takeLiteral(std::string_view literal) {
        if (literal.empty() || text_.substr(position_, literal.size()) != literal) {
            return false;
        }
        position_ += literal.size();
        return true;
    }

    void takeSign(std::string& plain) {
        if (takeLiteral("-") || takeLiteral("\u2212") || takeLiteral(symbols_.minusSign)) {
            plain += '-';
        } else {
            takeLiteral("+");
        }
    }

    // The digit at the reading position (ASCII or the format's own), or -1.
    int digitHere(std::size_t& length) const {
        const std::vector<Utf8Char> next = utf8Chars(text_.substr(position_, 4));
        if (next.empty()) {
            return -1;
        }
        const char32_t c = next.front().code;
        length = next.front().bytes.size();
        if (c >= U'0' && c <= U'9') {
            return static_cast<int>(c - U'0');
        }
        if (c >= symbols_.zeroDigit && c <= symbols_.zeroDigit + 9) {
            return static_cast<int>(c - symbols_.zeroDigit);
        }
        return -1;
    }

    std::size_t takeDigits(std::string& plain) {
        std::size_t count = 0;
        std::size_t length = 0;
        for (int digit = digitHere(length); digit >= 0; digit = digitHere(length)) {
            plain += static_cast<char>('0' + digit);
            position_ += length;
            ++count;
        }
        return count;
    }

    std::string_view text_;
    const NumberSymbols& symbols_;
    std::size_t position_ = 0;
    bool nonZero_ = false;
};

}  // namespace

std::optional<double> PlainNumberLocale::readNumber(std::string_view text) const {
    PlainReader reader(text, symbols_);
    const std::optional<std::string> plain = reader.plainSpelling();
    if (!plain) {
        return std::nullopt;
    }
    // Read in the classic locale whatever the process's own is; a value beyond the
    // double range fails here.
    std::istringstream stream(*plain);
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    if (stream.fail() || !stream.eof()) {
        return std::nullopt;
    }
    // A number that is not zero but too small for a double is refused, as the desktop
    // refuses it, rather than read as zero.
    if (value == 0 && reader.nonZero()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace cinematica
