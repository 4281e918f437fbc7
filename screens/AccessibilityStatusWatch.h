#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class QCoreApplication;

namespace cinematica {

// Makes the program accessible when a screen reader starts after it.
//
// Qt 6.4 reads the desktop's accessibility status (org.a11y.Status on the session bus:
// IsEnabled, ScreenReaderEnabled) once, when its AT-SPI bridge starts, and again only
// when the accessibility bus itself appears; it does not follow the status afterwards.
// Orca 43 switches on IsEnabled when it starts, so a program started before it, on an
// account where accessibility was off, would stay out of its reach until restarted.
// This watch follows the status's change notifications and asks Qt's connection to the
// accessibility bus to read the status again, as it does when the bus appears; Qt then
// joins the bus and presents the program.
//
// Qt's connection object is private to Qt: it is picked out, by its class name, from the
// objects Qt makes while its bridge starts, through Qt's hooks for tools that follow
// object creation. Newer Qt follows the status itself under another class name; there,
// and wherever no such object is found, the watch does nothing.
class AccessibilityStatusWatch : public QObject {
    Q_OBJECT
  public:
    // Starts Qt's accessibility bridge and the watch, once; the first call must come
    // after the application object is made and before the first widget, which would
    // start the bridge unwatched.
    static void install(QCoreApplication& app);

    // Whether Qt's connection to the accessibility bus was found (for the tests).
    static bool watching();

  private slots:
    void statusChanged(const QString& interfaceName, const QVariantMap& changed,
                       const QStringList& invalidated);

  private:
    AccessibilityStatusWatch(QCoreApplication& app, QObject* busConnection);

    QPointer<QObject> busConnection_;
};

}  // namespace cinematica
