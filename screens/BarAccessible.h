#pragma once

#include <QAccessibleWidget>

namespace cinematica {

class VerticalBar;

// What assistive technology reads of a VerticalBar: the value the user reads in the
// bar's box, the bar's own range (bottom end to top end), and a value set through it, or
// an increase, moves the bar as the upper arrow does. Qt's own scroll-bar interface
// would expose the negated value the bar keeps internally.
//
// A disabled bar takes no value from assistive technology, as it takes none from the
// mouse or the keyboard.
class BarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit BarAccessible(VerticalBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    VerticalBar* bar() const;
};

}  // namespace cinematica
