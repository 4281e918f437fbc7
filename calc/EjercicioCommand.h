#pragma once

#include "Command.h"

namespace cinematica {

// ejercicio directa|inversa --semilla N --cuantos K -o CARPETA/: a sheet of exercises
// drawn from the seed, written into the folder: the questions (hoja.md), the key for a
// spreadsheet and for corregir (clave.tsv) and for a teacher (clave.md), a blank answer
// table for the students (respuestas.tsv) and the pictures.
class EjercicioCommand : public Command {
  public:
    std::string_view name() const override { return "ejercicio"; }
    std::span<const OptionSpec> options() const override;
    int run(const ArgumentList& args, Console& console) const override;
};

}  // namespace cinematica
