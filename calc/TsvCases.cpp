#include "TsvCases.h"

#include "Console.h"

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

int answerTsvCases(Console& console, const CaseReader& reader,
                   const std::function<void(const std::vector<float>&, std::ostream&)>& rows) {
    int status = exit_status::kOk;
    TsvCases cases(console.in(), reader);
    while (cases.next()) {
        const Expected<std::vector<float>> values = cases.values();
        if (!values) {
            status = console.fail(values.error());
            continue;
        }
        rows(*values, console.out());
        // A reader that went away or a full disk ends the run here, not at the end.
        if (const Expected<void> good = console.outputGood(); !good) {
            return console.fail(good.error());
        }
    }
    if (const Expected<void> flushed = console.flushOutput(); !flushed) {
        return console.fail(flushed.error());
    }
    return status;
}

}  // namespace cinematica
