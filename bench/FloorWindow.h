#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QWidget>

namespace cinematica::bench {

// The floor the screens' steps and clicks are measured against: a plain Qt Widgets window
// with one vertical scroll bar and a label that shows its value, none of the program's
// code. The bar stands at 50 of 0 to 100.
struct FloorWindow {
    FloorWindow() {
        bar->setRange(0, 100);
        bar->setValue(50);
        bar->setGeometry(160, 150, 9, 41);
        label->setGeometry(110, 160, 41, 25);
        QObject::connect(bar, &QScrollBar::valueChanged, label, qOverload<int>(&QLabel::setNum));
    }

    QWidget window;
    QScrollBar* bar = new QScrollBar(Qt::Vertical, &window);
    QLabel* label = new QLabel(QStringLiteral("50"), &window);
};

}  // namespace cinematica::bench
