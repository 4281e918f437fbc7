#pragma once

#include "Command.h"

namespace cinematica {

// alcance: which of the inverse screen's whole-number targets have a solution, listed
// with --tsv and drawn as a map with -o.
class AlcanceCommand : public Command {
  public:
    std::string_view name() const override { return "alcance"; }
    std::span<const OptionSpec> options() const override;
    int run(const ArgumentList& args, Console& console) const override;
};

}  // namespace cinematica
