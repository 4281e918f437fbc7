#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "ScreenSet.h"
#include "frmCreditos.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

namespace cinematica::test {

// The registry's screen with this object name, created on first use as the program does.
inline QWidget& screenNamed(ScreenSet& screens, const QString& name) {
    if (name == QLatin1String("frmPrincipal"))
        return screens.principal();
    if (name == QLatin1String("frmCreditos"))
        return screens.creditos();
    if (name == QLatin1String("frmDirecta"))
        return screens.directa();
    if (name == QLatin1String("frmInversa"))
        return screens.inversa();
    qFatal("no screen named %s", qPrintable(name));
}

// The window's control of this kind and object name; a test that asks for one the window
// does not have stops there.
template <class W = QWidget>
W* childNamed(QWidget& window, const QString& name) {
    W* widget = window.findChild<W*>(name);
    if (widget == nullptr) {
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window.objectName()));
    }
    return widget;
}

}  // namespace cinematica::test
