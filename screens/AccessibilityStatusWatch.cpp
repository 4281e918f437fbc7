#include "AccessibilityStatusWatch.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QMetaObject>
#include <QMutex>
#include <QThread>
#include <vector>

// Qt's hooks for tools (GammaRay and the like): a versioned array of callbacks, among
// them one called when any QObject is made and one when it is destroyed.
extern "C" Q_DECL_IMPORT quintptr qtHookData[];

namespace cinematica {

namespace {

constexpr int kHookDataVersion = 0;
constexpr int kHookDataSize = 1;
constexpr int kAddQObject = 3;
constexpr int kRemoveQObject = 4;

using ObjectHook = void (*)(QObject*);

// The objects made on the main thread while the bridge starts, and still alive.
struct Created {
    QMutex mutex;
    std::vector<QObject*> objects;
    QThread* thread = nullptr;
    ObjectHook previousAdd = nullptr;
    ObjectHook previousRemove = nullptr;
};
Created* created = nullptr;

void objectAdded(QObject* object) {
    if (created->previousAdd != nullptr) {
        created->previousAdd(object);
    }
    if (QThread::currentThread() == created->thread) {
        QMutexLocker lock(&created->mutex);
        created->objects.push_back(object);
    }
}

void objectRemoved(QObject* object) {
    if (created->previousRemove != nullptr) {
        created->previousRemove(object);
    }
    QMutexLocker lock(&created->mutex);
    std::erase(created->objects, object);
}

// Starts Qt's accessibility bridge (it starts on the first question about accessibility)
// and gives the bridge's connection to the accessibility bus, or nullptr.
QObject* startBridgeAndFindBusConnection() {
    if (qtHookData[kHookDataVersion] < 1 || qtHookData[kHookDataSize] <= kRemoveQObject) {
        QAccessible::isActive();
        return nullptr;
    }
    Created record;
    record.thread = QThread::currentThread();
    record.previousAdd = reinterpret_cast<ObjectHook>(qtHookData[kAddQObject]);
    record.previousRemove = reinterpret_cast<ObjectHook>(qtHookData[kRemoveQObject]);
    created = &record;
    qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);

    QAccessible::isActive();

    QObject* found = nullptr;
    {
        QMutexLocker lock(&record.mutex);
        for (QObject* object : record.objects) {
            if (qstrcmp(object->metaObject()->className(), "DBusConnection") == 0 &&
                object->metaObject()->indexOfMethod("serviceRegistered()") >= 0) {
                found = object;
                break;
            }
        }
    }
    qtHookData[kAddQObject] = reinterpret_cast<quintptr>(record.previousAdd);
    qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(record.previousRemove);
    created = nullptr;
    return found;
}

AccessibilityStatusWatch* theWatch = nullptr;

}  // namespace

void AccessibilityStatusWatch::install(QCoreApplication& app) {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    if (QObject* busConnection = startBridgeAndFindBusConnection()) {
        theWatch = new AccessibilityStatusWatch(app, busConnection);
    }
}

bool AccessibilityStatusWatch::watching() {
    return theWatch != nullptr && !theWatch->busConnection_.isNull();
}

AccessibilityStatusWatch::AccessibilityStatusWatch(QCoreApplication& app, QObject* busConnection)
    : QObject(&app), busConnection_(busConnection) {
    QDBusConnection::sessionBus().connect(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
        this, SLOT(statusChanged(QString, QVariantMap, QStringList)));
}

void AccessibilityStatusWatch::statusChanged(const QString& interfaceName,
                                             const QVariantMap& /*changed*/,
                                             const QStringList& /*invalidated*/) {
    if (interfaceName != QLatin1String("org.a11y.Status") || busConnection_.isNull()) {
        return;
    }
    // Qt reads IsEnabled and ScreenReaderEnabled again; when either is on and it is not
    // on the accessibility bus yet, it asks for the bus's address, joins it and presents
    // the program, whose active window and focus the screen reader then reads.
    QMetaObject::invokeMethod(busConnection_.data(), "serviceRegistered", Qt::QueuedConnection);
}

}  // namespace cinematica
