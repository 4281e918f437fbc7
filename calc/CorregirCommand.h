#pragma once

#include "Command.h"

namespace cinematica {

// corregir CLAVE RESPUESTAS: marks a student's answers against an exercise's key, one
// line a case and a total; exit status 0 when every case is right, 6 when some is not.
class CorregirCommand : public Command {
  public:
    std::string_view name() const override { return "corregir"; }
    std::span<const OptionSpec> options() const override;
    int run(const ArgumentList& args, Console& console) const override;
};

}  // namespace cinematica
