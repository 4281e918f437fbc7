#pragma once

#include "Command.h"

namespace cinematica {

// inversa X Y Z: the inverse screen's search for a target, its verdict, the accepted
// shoulder candidate and the four angles; with --tsv, one target a line and one row a
// target. With -o, the picture of the pose found instead (one per line with --tsv).
class InversaCommand : public Command {
  public:
    std::string_view name() const override { return "inversa"; }
    std::span<const OptionSpec> options() const override;
    int run(const ArgumentList& args, Console& console) const override;
};

}  // namespace cinematica
