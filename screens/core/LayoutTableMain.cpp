// Prints the screens' layout tables, one line a window and one a control, fields
// separated by tabs:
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

void printLine(std::string_view screen, std::string_view control, const char* kind, int left,
               int top, int width, int height, int tab, std::string_view text) {
    std::printf("%.*s\t%.*s\t%s\t%d\t%d\t%d\t%d\t%d\t%.*s\n", static_cast<int>(screen.size()),
                screen.data(), static_cast<int>(control.size()), control.data(), kind, left, top,
                width, height, tab, static_cast<int>(text.size()), text.data());
}

}  // namespace

int main() {
    for (const cinematica::ScreenLayout* layout : cinematica::screenLayouts()) {
        printLine(layout->name, layout->name, "window", 0, 0, layout->width, layout->height, 0,
                  layout->caption);
        for (const cinematica::ControlPlace& c : layout->controls) {
            printLine(layout->name, c.name, kindName(c.kind), c.left, c.top, c.width, c.height,
                      c.tabOrder, c.text);
        }
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
