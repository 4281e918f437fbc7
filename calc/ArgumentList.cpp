/*
 * Sorts raw arguments into options and positionals in a single pass. Each name is looked up in
 * known, to learn whether it is an option and takes a value, and then in accepted, to see whether
 * this command allows it. Options land in a map under their first name, where has and value find
 * them, and the first error ends the pass.
 */
#include "ArgumentList.h"

#include <optional>

#include "Quoting.h"

namespace cinematica {

namespace {

const OptionSpec* find(std::span<const OptionSpec> specs, std::string_view name) {
    for (const OptionSpec& spec : specs) {
        // Without the empty-alias test, an empty argument would match the first option that has no
        // alias.
        if (spec.name == name || (!spec.alias.empty() && spec.alias == name)) {
            return &spec;
        }
    }
    return nullptr;
}

}  // namespace

Error usageError(std::string message) {
    return {exit_status::kBadUsage, std::move(message)};
}

Error misplacedOption(std::string_view option) {
    return usageError("opción no válida aquí: " + quotePrintable(option) + " (--help)");
}

Expected<ArgumentList> ArgumentList::parse(const std::vector<std::string>& args,
                                           std::span<const OptionSpec> accepted,
                                           std::span<const OptionSpec> known) {
    ArgumentList list;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option's value comes after "=" or in the next argument.
        std::string name = arg;
        std::optional<std::string> value;
        if (const std::size_t equals = arg.find('=');
            arg.starts_with("-") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        }
        const OptionSpec* spec = find(known, name);
        if (spec == nullptr || (!spec->takesValue && value)) {
            // Anything else that looks like a long option is one that does not exist; a
            // leading minus is otherwise a negative number.
            if (arg.starts_with("--")) {
                return misplacedOption(arg);
            }
            list.positionals_.push_back(arg);
            continue;
        }
        if (find(accepted, name) == nullptr) {
            return misplacedOption(spec->takesValue ? name : arg);
        }
        if (spec->takesValue && !value) {
            if (i + 1 == args.size()) {
                return usageError("falta el valor de " + name + " (--help)");
            }
            // Takes the next argument whatever it looks like, which is what lets --z -5 work; it
            // also means that -o --tsv stores --tsv as the text of -o.
            value = args[++i];
        }
        // Keyed by the first name, so a repeat under the alias overwrites the earlier entry; a
        // flag is stored with empty text.
        list.given_[std::string(spec->name)] = Value{name, value.value_or(std::string())};
    }
    return list;
}

const ArgumentList::Value* ArgumentList::value(std::string_view name) const {
    const auto it = given_.find(name);
    return it == given_.end() ? nullptr : &it->second;
}

}  // namespace cinematica
