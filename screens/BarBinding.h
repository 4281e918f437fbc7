#pragma once

#include <QMetaObject>

#include "ScreenControls.h"

namespace cinematica {

class VerticalBar;

// A VerticalBar as the screens' steps see it. The bar already raises its change
// notification synchronously, also when code sets a different value, and only on a
// real change; the binding passes it on.
class BarBinding : public Bar {
  public:
    explicit BarBinding(VerticalBar& bar);
    ~BarBinding() override;
    BarBinding(const BarBinding&) = delete;
    BarBinding& operator=(const BarBinding&) = delete;

    int value() const override;
    void setValue(int value) override;
    void setTopEnd(int top) override;
    void setBottomEnd(int bottom) override;
    void setEnabled(bool enabled) override;

  private:
    VerticalBar& bar_;
    QMetaObject::Connection connection_;
};

}  // namespace cinematica
