/*
 * Chooses the accessible object for the screens' controls and turns changes on a screen into
 * announcements. The factory registered with Qt goes by class name and returns nullptr for
 * whatever it leaves to others. The announcing functions find the Announcement through the window
 * of a control they are given, so that control must already be on its screen.
 */
#include "ScreenAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Announcement.h"
#include "AnnouncementAccessible.h"
#include "BarAccessible.h"
#include "Controls.h"
#include "ScreenWindow.h"
#include "TextBoxAccessible.h"
#include "VerticalBar.h"
#include "WindowAccessible.h"

namespace cinematica {

namespace {

// Asked for each class of an object, the most derived first, before Qt's own factory.
QAccessibleInterface* screenAccessible(const QString& className, QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("cinematica::Announcement")) {
        return new AnnouncementAccessible(static_cast<Announcement*>(object));
    }
    // The announcement is matched before this test, which would turn away an object that is not a
    // widget. Below it, the cast to QWidget holds.
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("cinematica::VerticalBar")) {
        return new BarAccessible(static_cast<VerticalBar*>(widget));
    }
    if (className == QLatin1String("QLineEdit")) {
        return new TextBoxAccessible(static_cast<QLineEdit*>(widget));
    }
    // Subclasses of QFrame, such as QLabel, come by here too when their base class is asked for;
    // the object name keeps them out.
    if (className == QLatin1String("QFrame") && widget->objectName() == QLatin1String("MSComm1")) {
        return new QAccessibleWidget(widget, QAccessible::Pane);
    }
    if (className == QLatin1String("cinematica::frmCreditos") && widget->isWindow()) {
        return new WindowAccessible(widget, QAccessible::Dialog);
    }
    // A derived screen such as KinematicsScreen matches here once Qt has gone up from its own
    // class name to this base.
    if (className == QLatin1String("cinematica::ScreenWindow") && widget->isWindow()) {
        return new WindowAccessible(widget, QAccessible::Window);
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
    // Compared before the name is overwritten: until then it holds the verdict set last time, and
    // afterwards the two would be equal and nothing would be announced.
    const bool changed = verdict.accessibleName() != verdict.text();
    verdict.setAccessibleName(verdict.text());
    for (QWidget* control : controls) {
        control->setAccessibleDescription(verdict.text());
    }
    if (changed) {
        Announcement::of(*verdict.window()).announce(verdict.text());
    }
}

void announceGripperBase(const QLineEdit& x, const QLineEdit& y, const QLineEdit& z) {
    // Only x's window is asked, so the three boxes must share a screen. The three-argument arg()
    // fills the places in one pass, so a % in a box's text is not taken for a place.
    Announcement::of(*x.window())
        .announceWhenSettled(QStringLiteral("x %1, y %2, z %3").arg(x.text(), y.text(), z.text()));
}

void announceCaption(QPushButton& button) {
    Announcement::of(*button.window()).announce(withoutAccessKey(button.text()));
}

}  // namespace cinematica
