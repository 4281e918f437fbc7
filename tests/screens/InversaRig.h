#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ArmScene.h"
#include "InverseSearch.h"
#include "OpLog.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmInversa.h"

namespace cinematica::test {

// A fresh program state with the inverse screen created through the screen registry,
// its drawing going to an operation log.
struct InversaRig {
    Variables variables;
    ScreenSet screens{variables};
    frmInversa& form;
    OpLog surface;

    // The screen draws on its own surface and hands every operation to the log too.
    InversaRig() : form(screens.inversa()) { form.setDrawingObserver(&surface); }

    template <class W>
    W* get(const QString& name) {
        W* widget = form.findChild<W*>(name);
        if (widget == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return widget;
    }
    QLineEdit* box(const QString& name) { return get<QLineEdit>(name); }
    QPushButton* button(const QString& name) { return get<QPushButton>(name); }
    VerticalBar* bar(const QString& name) { return get<VerticalBar>(name); }
    QLabel* verdict() { return get<QLabel>(QStringLiteral("lblSol")); }
    QColor verdictColor() { return verdict()->palette().color(QPalette::WindowText); }

    QStringList jointTexts() {
        return {box(QStringLiteral("txtcintura"))->text(), box(QStringLiteral("txthombro"))->text(),
                box(QStringLiteral("txtcodo"))->text(), box(QStringLiteral("txtmuñeca"))->text()};
    }
    QStringList targetTexts() {
        return {box(QStringLiteral("txtX"))->text(), box(QStringLiteral("txtY"))->text(),
                box(QStringLiteral("txtZ"))->text()};
    }
    void setJointTexts(const QStringList& texts) {
        box(QStringLiteral("txtcintura"))->setText(texts[0]);
        box(QStringLiteral("txthombro"))->setText(texts[1]);
        box(QStringLiteral("txtcodo"))->setText(texts[2]);
        box(QStringLiteral("txtmuñeca"))->setText(texts[3]);
    }

    void start() { button(QStringLiteral("cmdIni"))->click(); }
    void home() { button(QStringLiteral("cmdHome"))->click(); }
    void pinza() { button(QStringLiteral("cmdPinza"))->click(); }
    // A click on the bar's upper or lower arrow.
    void arrowUp(const QString& name) {
        bar(name)->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }
    void arrowDown(const QString& name) {
        bar(name)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
};

// What one redraw after a search gives: clear, grid, the arm in the pose found.
inline QStringList searchDrawing(Variables& variables, float x, float y, float z) {
    OpLog log;
    ArmScene scene(variables, log);
    const Solution s = BuscarSolucion(x, y, z);
    if (s.found) {
        log.clear();
        scene.frame();
        scene.PonerLineas(s.teta0, s.teta1, s.teta2, s.teta3);
    }
    return log.ops();
}

// What one redraw of a pose of Singles gives: clear, grid, the arm.
inline QStringList poseDrawing(Variables& variables, float tet0, float tet1, float tet2,
                               float tet3) {
    OpLog log;
    ArmScene scene(variables, log);
    log.clear();
    scene.frame();
    scene.PonerLineas(tet0, tet1, tet2, tet3);
    return log.ops();
}

// The joint readout of the pose the search finds for a target.
inline QStringList searchReadout(Variables& variables, float x, float y, float z) {
    OpLog log;
    ArmScene scene(variables, log);
    const Solution s = BuscarSolucion(x, y, z);
    const JointAnglesReadout r = scene.PonerLineas(s.teta0, s.teta1, s.teta2, s.teta3);
    return {r.cintura, r.hombro, r.codo, r.muneca};
}

}  // namespace cinematica::test
