#pragma once

#include <QApplication>

class QAbstractSlider;

namespace cinematica::bench {

// The click programs' application. With CINEMATICA_CLICK_TRACE naming a file, it writes
// there, on CLOCK_MONOTONIC (the clock bench/realclick.c times the clicks with), when
// each press or double click on the window begins and ends, when the window's update
// requests begin and end, and when each widget's paint event begins and ends; with
// traceBar(), also when a bar's step begins and when its value has reached every slot.
// scripts/click-stages.py puts these beside realclick's own times (its -o file) and
// prints what each stage of a click takes. Without the variable it adds nothing.
class TracingApplication : public QApplication {
  public:
    TracingApplication(int& argc, char** argv);
    ~TracingApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // The bar's step: from the action the press triggers to the value's last slot, so
    // connect this after the program's own slots.
    void traceBar(QAbstractSlider& bar);

  private:
    // One line: the time, what happened and, when given, the class and name of the
    // object it happened to.
    void write(const char* what, const QObject* object = nullptr);

    bool tracing_ = false;
};

}  // namespace cinematica::bench
