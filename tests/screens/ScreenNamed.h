#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "Pantallas.h"
#include "frmCreditos.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

namespace cinematica::test {

// The registry's screen with this object name, created on first use as the program does.
inline QWidget& screenNamed(Pantallas& pantallas, const QString& name) {
    if (name == QLatin1String("frmPrincipal"))
        return pantallas.principal();
    if (name == QLatin1String("frmCreditos"))
        return pantallas.creditos();
    if (name == QLatin1String("frmDirecta"))
        return pantallas.directa();
    if (name == QLatin1String("frmInversa"))
        return pantallas.inversa();
    qFatal("no screen named %s", qPrintable(name));
}

}  // namespace cinematica::test
