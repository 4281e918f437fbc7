#pragma once

#include "Command.h"

namespace cinematica {

// explicar directa CINTURA HOMBRO CODO MUÑECA | explicar inversa X Y Z | explicar dh: the
// forward chain worked out step by step, the inverse search as it runs, or the arm's
// Denavit-Hartenberg table, as plain text or (--formato md) Markdown for a worksheet.
class ExplicarCommand : public Command {
  public:
    std::string_view name() const override { return "explicar"; }
    std::span<const OptionSpec> options() const override;
    int run(const ArgumentList& args, Console& console) const override;
};

}  // namespace cinematica
