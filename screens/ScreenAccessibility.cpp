#include "ScreenAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

#include "BarAccessible.h"
#include "PictureBox.h"
#include "ReadOnlyBoxAccessible.h"
#include "ScreenWindow.h"
#include "VerticalBar.h"

namespace cinematica {

namespace {

// Asked for each class of an object, the most derived first, before Qt's own factory.
QAccessibleInterface* screenAccessible(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("cinematica::VerticalBar")) {
        return new BarAccessible(static_cast<VerticalBar*>(widget));
    }
    if (className == QLatin1String("QLineEdit")) {
        auto* box = static_cast<QLineEdit*>(widget);
        return box->isReadOnly() ? new ReadOnlyBoxAccessible(box) : nullptr;
    }
    if (className == QLatin1String("cinematica::PictureBox")) {
        return new QAccessibleWidget(widget, QAccessible::Pane);
    }
    if (className == QLatin1String("cinematica::ScreenWindow") && widget->isWindow()) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void installScreenAccessibility() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(screenAccessible);
    }
}

void announceVerdict(QLabel& verdict, std::initializer_list<QWidget*> controls) {
    verdict.setAccessibleName(verdict.text());
    for (QWidget* control : controls) {
        control->setAccessibleDescription(verdict.text());
    }
}

}  // namespace cinematica
