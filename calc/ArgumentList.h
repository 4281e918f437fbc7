#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Error.h"

namespace cinematica {

// An option a command takes: a flag ("--tsv") or an option with a value ("-o FILE",
// "--tamaño=675x485"), perhaps with a second spelling ("--tamano").
struct OptionSpec {
    std::string_view name;
    bool takesValue;
    std::string_view alias = {};
};

// A command's arguments split into its options and the rest (the numbers or names it
// works on), in the order given. Only the options' presence is checked here; what their
// values mean is the command's to read.
class ArgumentList {
  public:
    // An option's value and the spelling it was given under, to name it in a message.
    struct Value {
        std::string spelling;
        std::string text;
    };

    // Reads args (the command's, after its name): an option the command does not take
    // or one whose value is missing is a usage error. known holds every option of every
    // command, so that "-o" given to a command without pictures is named as an option
    // out of place, not read as a number.
    static Expected<ArgumentList> parse(const std::vector<std::string>& args,
                                        std::span<const OptionSpec> accepted,
                                        std::span<const OptionSpec> known);

    bool has(std::string_view name) const { return given_.contains(std::string(name)); }
    // The value of an option by its first name; the last one given counts.
    const Value* value(std::string_view name) const;
    const std::vector<std::string>& positionals() const { return positionals_; }

  private:
    std::map<std::string, Value, std::less<>> given_;
    std::vector<std::string> positionals_;
};

// A usage error (exit status 2) with its message.
Error usageError(std::string message);
// "opción no válida aquí: ..." for an option that does not belong where it was given.
Error misplacedOption(std::string_view option);

}  // namespace cinematica
