#include "VerticalBar.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace cinematica {

namespace {

// The screens' bars are narrow and short (9 x 41 pixels). The desktop style gives
// them arrows longer than they are wide and a long minimum thumb, which leaves no
// track to click in; here the arrows are square and the thumb no longer than the bar
// is wide, so both arrows and the track above and below the thumb stay clickable.
class NarrowBarStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (widget != nullptr &&
            (metric == PM_ScrollBarExtent || metric == PM_ScrollBarSliderMin)) {
            return widget->width();
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* narrowBarStyle() {
    // One for all bars, owned by the application and gone with it.
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new NarrowBarStyle;
        style->setParent(qApp);
    }
    return style.data();
}

}  // namespace

VerticalBar::VerticalBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setStyle(narrowBarStyle());
    setTracking(false);
    connect(this, &QScrollBar::valueChanged, this, [this](int v) { emit barValueChanged(-v); });
}

void VerticalBar::setEnds(int top, int bottom) {
    setRange(-top, -bottom);
}

void VerticalBar::setTopEnd(int top) {
    setMinimum(-top);
}

void VerticalBar::setBottomEnd(int bottom) {
    setMaximum(-bottom);
}

void VerticalBar::setSteps(int arrowStep, int trackStep) {
    setSingleStep(arrowStep);
    setPageStep(trackStep);
}

}  // namespace cinematica
