#pragma once

#include <QColor>

#include "Surface.h"

namespace cinematica {

// A colour of the drawing and of the screens, 0xBBGGRR (blue in the high byte), as Qt's
// colour, which takes red first.
inline QColor colorFromBgr(Color bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace cinematica
