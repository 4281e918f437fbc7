#include "PrintPalette.h"

namespace cinematica {

// Colours are 0xBBGGRR. Their grey on a black-and-white copy (0.299 R + 0.587 G +
// 0.114 B) runs from the first link's 18 to the grid's 210, each at least 28 from the
// next: blue link 18, fingers 58, red link 90, green link 136, axis and the grid's middle
// lines 165, grid 210, paper 255.
Color PrintPalette::printed(Color screen) {
    switch (screen) {
        case kWhite:  // the floor grid
            return 0xD2D2D2;
        case kGrey:  // the grid's middle lines and the vertical axis
            return 0xA5A5A5;
        case kBlue:
            return 0xA00000;
        case kMagenta:
            return 0x8C008C;
        case kRed:
            return 0x1E1EE6;
        case kGreen:
            return 0x3CBE3C;
        default:
            return screen;
    }
}

}  // namespace cinematica
