#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Error.h"

namespace cinematica {

// The numbers of one case, each field named in messages: a pose in degrees (cintura,
// hombro, codo, muñeca) or a target (x, y, z). A case comes as arguments or as a line
// of --tsv input, and is read the same way either way.
class CaseReader {
  public:
    // A field as read: its text, and whether it was too long to keep whole (then the
    // text is only its start).
    struct Field {
        std::string_view text;
        bool cut = false;
    };

    static const CaseReader& pose();
    static const CaseReader& target();

    explicit CaseReader(std::span<const std::string_view> names) : names_(names) {}

    std::size_t size() const { return names_.size(); }
    std::string_view name(std::size_t index) const { return names_[index]; }

    // A case given as arguments.
    Expected<std::vector<float>> fromArguments(const std::vector<std::string>& args) const;
    // A case on a line: its first fields, how many fields the line has in all, and the
    // line's number.
    Expected<std::vector<float>> fromLine(std::span<const Field> fields, std::uint64_t fieldCount,
                                          std::uint64_t line) const;

  private:
    Expected<std::vector<float>> read(std::span<const Field> fields, std::uint64_t fieldCount,
                                      const std::string& where, bool onALine) const;

    std::span<const std::string_view> names_;
};

}  // namespace cinematica
