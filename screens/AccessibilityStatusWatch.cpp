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

// The objects made on the main thread while the bridge starts, and still alive. The
// hooks are Qt's globals, read by every thread as it makes or destroys an object: a thread
// may have read ours just before they are put back and call them a moment later, so the
// record outlives the bridge's start and the hooks keep nothing once it is over.
struct Created {
    QMutex mutex;
    bool recording = false;
    std::vector<QObject*> objects;
    QThread* thread = nullptr;
    ObjectHook previousAdd = nullptr;
    ObjectHook previousRemove = nullptr;
};

Created& created() {
    static Created record;
    return record;
}

void objectAdded(QObject* object) {
    Created& record = created();
    ObjectHook previous = nullptr;
    QThread* recordingThread = nullptr;
    {
        QMutexLocker lock(&record.mutex);
        previous = record.previousAdd;
        recordingThread = record.recording ? record.thread : nullptr;
    }
    if (previous != nullptr) {
        previous(object);
    }
    // Asked outside the lock: a thread Qt has not met yet gets an object of its own here,
    // which comes through this hook again.
    if (recordingThread != nullptr && QThread::currentThread() == recordingThread) {
        QMutexLocker lock(&record.mutex);
        if (record.recording) {
            record.objects.push_back(object);
        }
    }
}

void objectRemoved(QObject* object) {
    Created& record = created();
    ObjectHook previous = nullptr;
    {
        QMutexLocker lock(&record.mutex);
        previous = record.previousRemove;
        if (record.recording) {
            std::erase(record.objects, object);
        }
    }
    if (previous != nullptr) {
        previous(object);
    }
}

// Starts Qt's accessibility bridge (it starts on the first question about accessibility)
// and gives the bridge's connection to the accessibility bus, or nullptr.
QObject* startBridgeAndFindBusConnection() {
    if (qtHookData[kHookDataVersion] < 1 || qtHookData[kHookDataSize] <= kRemoveQObject) {
        QAccessible::isActive();
        return nullptr;
    }
    Created& record = created();
    {
        QMutexLocker lock(&record.mutex);
        record.thread = QThread::currentThread();
        record.previousAdd = reinterpret_cast<ObjectHook>(qtHookData[kAddQObject]);
        record.previousRemove = reinterpret_cast<ObjectHook>(qtHookData[kRemoveQObject]);
        record.recording = true;
    }
    qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);

    QAccessible::isActive();

    QObject* found = nullptr;
    {
        QMutexLocker lock(&record.mutex);
        record.recording = false;
        for (QObject* object : record.objects) {
            if (qstrcmp(object->metaObject()->className(), "DBusConnection") == 0 &&
                object->metaObject()->indexOfMethod("serviceRegistered()") >= 0) {
                found = object;
                break;
            }
        }
        record.objects = {};
    }
    qtHookData[kAddQObject] = reinterpret_cast<quintptr>(record.previousAdd);
    qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(record.previousRemove);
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
