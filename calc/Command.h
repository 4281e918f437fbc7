#pragma once

#include <span>
#include <string_view>

#include "ArgumentList.h"
#include "Console.h"

namespace cinematica {

// One of the companion's commands ("directa", "inversa", ...): its name on the command
// line, the options it takes, and what it does with them. A new command is a class
// like this one in its own file, listed in Calculator.cpp and described in the help.
class Command {
  public:
    virtual ~Command() = default;

    virtual std::string_view name() const = 0;
    virtual std::span<const OptionSpec> options() const = 0;
    // Runs on the arguments after the command's name, already split by options();
    // reports every failure on the console and returns the exit status.
    virtual int run(const ArgumentList& args, Console& console) const = 0;
};

}  // namespace cinematica
