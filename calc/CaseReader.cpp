/*
 * Turns the text of one case into floats, one for each name the reader was built with and in the
 * same order. Poses and targets share one set of checks: fromArguments and fromLine only bring
 * their input into a common shape, and read compares the number of fields first, then converts
 * them one at a time, stopping at the first failure with a message that says where it is.
 */
#include "CaseReader.h"

#include "NumberText.h"
#include "Quoting.h"

namespace cinematica {

namespace {

constexpr std::string_view kPoseFields[] = {"cintura", "hombro", "codo", "muñeca"};
constexpr std::string_view kTargetFields[] = {"x", "y", "z"};

}  // namespace

const CaseReader& CaseReader::pose() {
    static const CaseReader reader(kPoseFields);
    return reader;
}

const CaseReader& CaseReader::target() {
    static const CaseReader reader(kTargetFields);
    return reader;
}

Expected<std::vector<float>> CaseReader::fromArguments(const std::vector<std::string>& args) const {
    std::vector<Field> fields;
    for (const std::string& arg : args) {
        fields.push_back({arg});
    }
    return read(fields, fields.size(), "argumento", false);
}

// fieldCount may be larger than fields, as a caller can keep just the first few. When the line has
// more fields than names_, one beyond names_.size() must be kept, because the message about the
// surplus quotes it.
Expected<std::vector<float>> CaseReader::fromLine(std::span<const Field> fields,
                                                  std::uint64_t fieldCount,
                                                  std::uint64_t line) const {
    return read(fields, fieldCount, "línea " + std::to_string(line), true);
}

Expected<std::vector<float>> CaseReader::read(std::span<const Field> fields,
                                              std::uint64_t fieldCount, const std::string& where,
                                              bool onALine) const {
    const auto field = [&](std::size_t index) {
        std::string text = where;
        text += onALine ? ", campo " : " ";
        text += std::to_string(index + 1);
        // The surplus field, at index names_.size(), has no name, so its number stands alone.
        if (index < names_.size()) {
            text += " (" + std::string(names_[index]) + ")";
        }
        return text;
    };
    const std::string expected =
        " (se esperan " + std::to_string(names_.size()) + (onALine ? " campos)" : " argumentos)");
    if (fieldCount < names_.size()) {
        // The count doubles as the index of the first absent field: 2 arguments for a target give
        // "argumento 3 (z): falta (se esperan 3 argumentos)".
        return Error{exit_status::kBadInput,
                     field(static_cast<std::size_t>(fieldCount)) + ": falta" + expected};
    }
    if (fieldCount > names_.size()) {
        // One argument too many is a command line written wrong; a field too many is a
        // line of data that cannot be read.
        return Error{onALine ? exit_status::kBadInput : exit_status::kBadUsage,
                     field(names_.size()) + ": sobra " +
                         quotePrintable(fields[names_.size()].text) + expected};
    }
    std::vector<float> values(names_.size(), 0.0f);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // A field cut short on reading is too long whatever its start holds.
        const Expected<float> number =
            fields[i].cut ? numberTooLong(fields[i].text) : readNumber(fields[i].text);
        if (!number) {
            return number.error().within(field(i));
        }
        values[i] = *number;
    }
    return values;
}

}  // namespace cinematica
