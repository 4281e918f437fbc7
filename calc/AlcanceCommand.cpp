/*
 * Lists or draws the targets that a WorkspaceMap finds. run checks everything the user typed
 * first, then builds one map and feeds it to the listing and to the picture, so both show the same
 * data. With both asked for, the listing is finished and flushed before the picture is written,
 * and the first failure ends the run with its status.
 */
#include "AlcanceCommand.h"

#include <optional>
#include <ostream>
#include <string>

#include "NumberText.h"
#include "PictureOptions.h"
#include "Quoting.h"
#include "WorkspaceMap.h"

namespace cinematica {

namespace {

constexpr OptionSpec kOptions[] = {{"--tsv", false}, {"-o", true}, {"--z", true}};

int listTargets(const WorkspaceMap& map, Console& console) {
    for (const WorkspaceMap::Target& t : map.reachable()) {
        console.out() << std::to_string(t.x) << '\t' << std::to_string(t.y) << '\t'
                      << std::to_string(t.z) << '\t' << std::to_string(t.candidate) << '\n';
        // Checked after each row so that an output that stops accepting data ends the listing at
        // once, instead of running through the rest of the map.
        if (const Expected<void> good = console.outputGood(); !good) {
            return console.fail(good.error());
        }
    }
    // Rows may still sit in a buffer here, so success is only known once the flush has gone
    // through.
    const Expected<void> flushed = console.flushOutput();
    return flushed ? exit_status::kOk : console.fail(flushed.error());
}

}  // namespace

std::span<const OptionSpec> AlcanceCommand::options() const {
    return kOptions;
}

int AlcanceCommand::run(const ArgumentList& args, Console& console) const {
    const bool tsv = args.has("--tsv");
    // Only -o of the picture options is taken here; the map has its own size.
    const Expected<PictureOptions> pictures =
        PictureOptions::read(args, false, false, "alcance", QSize());
    if (!pictures) {
        return console.fail(pictures.error());
    }
    std::optional<int> height;
    if (const ArgumentList::Value* z = args.value("--z")) {
        height = readWholeNumber(z->text, -WorkspaceMap::kMaxYZ, WorkspaceMap::kMaxYZ);
        // Tests for presence, not for zero: --z 0 yields an optional holding 0 and passes, while
        // text that cannot be read yields an empty one.
        if (!height) {
            return console.fail(usageError("--z: " + quotePrintable(z->text) +
                                           " no es una altura entera de -30 a 30"));
        }
    }
    if (!args.positionals().empty()) {
        return console.fail(usageError("alcance no lleva números: sobra " +
                                       quotePrintable(args.positionals()[0]) + " (--help)"));
    }
    if (!tsv && !pictures->wanted()) {
        return console.fail(usageError("alcance necesita -o ARCHIVO o --tsv (--help)"));
    }

    const WorkspaceMap map(height);
    if (tsv) {
        if (const int status = listTargets(map, console); status != exit_status::kOk) {
            return status;
        }
    }
    if (pictures->wanted()) {
        const Expected<void> drawn = pictures->file().write(
            map.size(), [&](QPainter& painter, QSize size) { map.paint(painter, size); });
        if (!drawn) {
            return console.fail(drawn.error());
        }
    }
    return exit_status::kOk;
}

}  // namespace cinematica
