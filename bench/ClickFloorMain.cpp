// The floor of the real-display measurements (bench/realclick.c): a plain Qt Widgets
// program with one vertical scroll bar and a label that shows its value, in a maximised
// window; none of the program's code is in it. With --full-repaint a widget beneath
// them repaints the whole window on each change, as a program that paints everything
// again would. It tells the window and the arrows' places on standard output
// (BarArrows.h) and runs until it is ended.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <cstring>

#include "BarArrows.h"
#include "ClickTrace.h"
#include "FloorWindow.h"

namespace {

class Backdrop : public QWidget {
  public:
    using QWidget::QWidget;
    int value = 0;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::white, 2.0));
        painter.drawLine(QPointF(0, value), QPointF(width(), height() - value));
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    cinematica::bench::TracingApplication app(argc, argv);
    const bool full = argc > 1 && std::strcmp(argv[1], "--full-repaint") == 0;
    cinematica::bench::FloorWindow floor;
    QWidget& window = floor.window;
    auto* backdrop = new Backdrop(&window);
    QObject::connect(floor.bar, &QScrollBar::valueChanged, [=](int v) {
        if (full) {
            backdrop->value = v;
            backdrop->update();
        }
    });
    window.showMaximized();
    QTimer::singleShot(800, [&] {
        backdrop->setGeometry(window.rect());
        backdrop->lower();
        QTimer::singleShot(300, [&] {
            app.traceBar(*floor.bar);
            cinematica::bench::announceBar(window, *floor.bar);
        });
    });
    return app.exec();
}
