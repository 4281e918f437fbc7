/*
 * Splits a stream into lines and lines into blank-separated fields, byte by byte from the stream's
 * buffer. Only the first kept_ fields are stored, each up to kMaxFieldBytes, while the rest are
 * just counted, so a long line does not make the storage grow. The strings are reused, so a line's
 * fields last until the following next().
 */
#include "FieldReader.h"

namespace cinematica {

namespace {

bool separator(int c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

FieldReader::FieldReader(std::istream& in, std::size_t kept)
    : in_(*in.rdbuf()), kept_(kept), fields_(kept), cut_(kept, false) {
    for (std::string& field : fields_) {
        field.reserve(kMaxFieldBytes);
    }
}

bool FieldReader::next() {
    using Traits = std::char_traits<char>;
    int c = in_.sbumpc();
    // Only an end before any byte means no more lines. An empty line gives true with no fields,
    // and a last line without a newline still counts.
    if (c == Traits::eof()) {
        return false;
    }
    ++lineNumber_;
    fieldCount_ = 0;
    keptCount_ = 0;
    bool inField = false;
    std::string* field = nullptr;
    for (; c != Traits::eof() && c != '\n'; c = in_.sbumpc()) {
        if (separator(c)) {
            inField = false;
            continue;
        }
        if (!inField) {
            inField = true;
            ++fieldCount_;
            field = nullptr;
            // Past the kept fields the pointer stays null, and their bytes are read and dropped.
            if (keptCount_ < kept_) {
                field = &fields_[keptCount_];
                field->clear();
                cut_[keptCount_] = false;
                ++keptCount_;
            }
        }
        if (field != nullptr) {
            if (field->size() < kMaxFieldBytes) {
                field->push_back(static_cast<char>(c));
            } else {
                // The field keeps its first kMaxFieldBytes bytes and is marked as cut.
                cut_[keptCount_ - 1] = true;
            }
        }
    }
    return true;
}

std::size_t FieldReader::heldBytes() const {
    std::size_t bytes = 0;
    for (const std::string& field : fields_) {
        bytes += field.capacity();
    }
    return bytes;
}

}  // namespace cinematica
