// Writes the screens' layout tables to standard output, or to the file named by its one
// argument, one line a window and one a control, fields separated by tabs:
//   SCREEN  CONTROL  KIND  LEFT  TOP  WIDTH  HEIGHT  TAB  TEXT
// in twips; a window's own line has the kind "window", its name as CONTROL, its restored
// client area as WIDTH and HEIGHT and its caption as TEXT. Scripts that click the
// program's real windows read their places from here.
#include <cstdio>
#include <string_view>

#include "ScreenLayout.h"

namespace {

const char* kindName(cinematica::ControlKind kind) {
    using K = cinematica::ControlKind;
    switch (kind) {
        case K::button:
            return "button";
        case K::bar:
            return "bar";
        case K::entry:
            return "entry";
        case K::readout:
            return "readout";
        case K::label:
            return "label";
        case K::pictureBox:
            return "picturebox";
    }
    return "?";
}

void printLine(std::FILE* out, std::string_view screen, std::string_view control, const char* kind,
               int left, int top, int width, int height, int tab, std::string_view text) {
    std::fprintf(out, "%.*s\t%.*s\t%s\t%d\t%d\t%d\t%d\t%d\t%.*s\n", static_cast<int>(screen.size()),
                 screen.data(), static_cast<int>(control.size()), control.data(), kind, left, top,
                 width, height, tab, static_cast<int>(text.size()), text.data());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: cinematica-layout [FILE]\n");
        return 2;
    }
    std::FILE* out = argc == 2 ? std::fopen(argv[1], "w") : stdout;
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    for (const cinematica::ScreenLayout* layout : cinematica::screenLayouts()) {
        printLine(out, layout->name, layout->name, "window", 0, 0, layout->width, layout->height, 0,
                  layout->caption);
        for (const cinematica::ControlPlace& c : layout->controls) {
            printLine(out, layout->name, c.name, kindName(c.kind), c.left, c.top, c.width, c.height,
                      c.tabOrder, c.text);
        }
    }
    const bool written = std::fflush(out) == 0 && !std::ferror(out);
    if (out != stdout && std::fclose(out) != 0) {
        return 1;
    }
    return written ? 0 : 1;
}
