#pragma once

#include <QPoint>
#include <QScrollBar>
#include <cstdio>

#include "BarParts.h"

namespace cinematica::bench {

// Tells the real-display measurer (bench/realclick.c), on one line of standard output,
// the window to watch and where a vertical scroll bar's arrows are on the screen:
//   window <X id> up <x> <y> down <x> <y> below <n> above <m>
// in the screen's pixels; a click on the upper arrow lowers QScrollBar::value(), so n
// and m are the clicks each arrow can still make before its end.
inline void announceBar(QWidget& window, QScrollBar& bar) {
    const auto centre = [&](QStyle::SubControl part) {
        return bar.mapToGlobal(test::partOf(bar, part).center()) * bar.devicePixelRatio();
    };
    const QPoint up = centre(QStyle::SC_ScrollBarSubLine);
    const QPoint down = centre(QStyle::SC_ScrollBarAddLine);
    const int step = bar.singleStep();
    std::printf("window %llu up %d %d down %d %d below %d above %d\n",
                static_cast<unsigned long long>(window.winId()), up.x(), up.y(), down.x(), down.y(),
                (bar.value() - bar.minimum()) / step, (bar.maximum() - bar.value()) / step);
    std::fflush(stdout);
}

}  // namespace cinematica::bench
