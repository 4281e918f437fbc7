#pragma once

#include "Command.h"

namespace cinematica {

// dibujar CINTURA HOMBRO CODO MUÑECA -o FILE: the forward screen's picture of a pose; with
// --tsv -o FOLDER/, one picture per line of the input.
class DibujarCommand : public Command {
  public:
    std::string_view name() const override { return "dibujar"; }
    std::span<const OptionSpec> options() const override;
    int run(const ArgumentList& args, Console& console) const override;
};

}  // namespace cinematica
