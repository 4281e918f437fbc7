#include "VerticalBar.h"

namespace cinematica {

VerticalBar::VerticalBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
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
