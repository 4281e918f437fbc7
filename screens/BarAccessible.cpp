/*
 * Lets assistive technology read and move a bar by turning its queries into calls on VerticalBar.
 * Reads go straight to the bar, while a requested value is checked, clamped and rounded first.
 */
#include "BarAccessible.h"

#include <QtGlobal>

#include "VerticalBar.h"

namespace cinematica {

BarAccessible::BarAccessible(VerticalBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

VerticalBar* BarAccessible::bar() const {
    return static_cast<VerticalBar*>(widget());
}

void* BarAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        // The cast shifts the pointer to the second base class, which the caller cannot do from a
        // void pointer.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString BarAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        return QString::number(bar()->barValue());
    }
    return QAccessibleWidget::text(type);
}

QVariant BarAccessible::currentValue() const {
    return bar()->barValue();
}

void BarAccessible::setCurrentValue(const QVariant& value) {
    VerticalBar* const b = bar();
    bool isNumber = false;
    const double requested = value.toDouble(&isNumber);
    // A NaN converts as a number, yet clamping cannot order it, so it needs its own test.
    if (!b->isEnabled() || !isNumber || qIsNaN(requested)) {
        return;
    }
    // Whole values only, inside the bar's range; the bar runs its change step as for
    // any other move.
    const double clamped = qBound(double(b->bottomEnd()), requested, double(b->topEnd()));
    // With ends of -90 and 90, a request for 120.4 gives 90 and one for 45.6 gives 46.
    b->setBarValue(qRound(clamped));
}

QVariant BarAccessible::maximumValue() const {
    return bar()->topEnd();
}

QVariant BarAccessible::minimumValue() const {
    return bar()->bottomEnd();
}

QVariant BarAccessible::minimumStepSize() const {
    return bar()->singleStep();
}

}  // namespace cinematica
