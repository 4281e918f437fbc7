// A reference for the peak memory figures of scripts/measure-process.sh: the least a Qt
// Widgets program of this kind takes here. One window the size of the screen (as a
// maximised kinematics screen is), a push button, a line edit, a vertical scroll bar, a
// label and an antialiased line painted over the window, in the platform's default font;
// it ends once the window has been painted. None of the program's code is in it.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

namespace {

class Line : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::blue, 2.0));
        painter.drawLine(QPointF(0, 0), QPointF(width(), height()));
        // Ends after this paint has been handed to the window system.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(app.primaryScreen()->availableGeometry());
    auto* line = new Line(&window);
    line->setGeometry(window.rect());
    (new QPushButton(QStringLiteral("Botón"), &window))->move(10, 10);
    (new QLineEdit(QStringLiteral("12,5"), &window))->move(10, 60);
    (new QScrollBar(Qt::Vertical, &window))->move(200, 10);
    (new QLabel(QStringLiteral("Etiqueta"), &window))->move(10, 110);
    window.show();
    return app.exec();
}
