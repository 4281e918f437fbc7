#pragma once

#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cstdio>

namespace cinematica::bench {

// Tells the real-display measurer (bench/realclick.c), on one line of standard output,
// the window to watch and where a vertical scroll bar's arrows are on the screen:
//   window <X id> up <x> <y> down <x> <y> below <n> above <m>
// in the screen's pixels; a click on the upper arrow lowers QScrollBar::value(), so n
// and m are the clicks each arrow can still make before its end.
inline void announceBar(QWidget& window, QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = Qt::Vertical;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    const auto centre = [&](QStyle::SubControl part) {
        const QRect r = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
        return (bar.mapToGlobal(r.center()) * bar.devicePixelRatio());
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
