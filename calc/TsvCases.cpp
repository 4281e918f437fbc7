#include "TsvCases.h"

namespace cinematica {

TsvCases::TsvCases(std::istream& in, const CaseReader& reader)
    // One field past those a case takes is kept, to name it when there are too many.
    : reader_(reader), fields_(in, reader.size() + 1) {}

bool TsvCases::next() {
    while (fields_.next()) {
        if (fields_.fieldCount() != 0) {
            return true;
        }
    }
    return false;
}

std::string TsvCases::lineName() const {
    return "línea " + std::to_string(lineNumber());
}

Expected<std::vector<float>> TsvCases::values() const {
    std::vector<CaseReader::Field> fields;
    for (std::size_t i = 0; i < fields_.keptCount(); ++i) {
        fields.push_back({fields_.field(i), fields_.fieldCut(i)});
    }
    return reader_.fromLine(fields, fields_.fieldCount(), lineNumber());
}

}  // namespace cinematica
