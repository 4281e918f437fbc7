#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <array>
#include <type_traits>

#include "ArmScene.h"
#include "DrawingLog.h"
#include "DrawingTap.h"
#include "InverseSearch.h"
#include "LocaleReadout.h"
#include "ScreenNamed.h"
#include "ScreenSet.h"
#include "ScreenSnapshot.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmDirecta.h"
#include "frmInversa.h"

namespace cinematica::test {

// Compares two snapshots in full, but for the controls named in 'skip'.
inline void compareSnapshots(const Snapshot& actual, const Snapshot& expected,
                             const QStringList& skip = {}) {
    const auto without = [&skip](auto map) {
        for (const QString& name : skip) {
            map.remove(name);
        }
        return map;
    };
    QCOMPARE(without(actual.boxes), without(expected.boxes));
    QCOMPARE(without(actual.bars), without(expected.bars));
    QCOMPARE(actual.captions, expected.captions);
    QCOMPARE(without(actual.enabled), without(expected.enabled));
    QCOMPARE(actual.labels, expected.labels);
    QCOMPARE(actual.labelColours, expected.labelColours);
    QCOMPARE(actual.grados, expected.grados);
    QCOMPARE(actual.teta, expected.teta);
    QCOMPARE(actual.pinza, expected.pinza);
    QCOMPARE(actual.modeloX, expected.modeloX);
    QCOMPARE(actual.modeloY, expected.modeloY);
    QCOMPARE(actual.modeloZ, expected.modeloZ);
    QCOMPARE(actual.drawn.size(), expected.drawn.size());
    QCOMPARE(actual.drawn, expected.drawn);
}

// A fresh program state with one kinematics screen created through the screen set, as
// the menu creates it (its load step has run); from then on every drawing the screen
// makes is also written into 'drawn'. Controls are found by their object names.
template <class Form>
struct ScreenRig {
    static_assert(std::is_same_v<Form, frmDirecta> || std::is_same_v<Form, frmInversa>);

    Variables variables;
    ScreenSet screens{variables};
    Form& form;
    DrawingLog drawn;
    DrawingTap tap{form, drawn};

    ScreenRig() : form(create(screens)) {}
    ScreenRig(const ScreenRig&) = delete;
    ScreenRig& operator=(const ScreenRig&) = delete;

    template <class W = QWidget>
    W* get(const QString& name) {
        return childNamed<W>(form, name);
    }
    QLineEdit* box(const QString& name) { return get<QLineEdit>(name); }
    QPushButton* button(const QString& name) { return get<QPushButton>(name); }
    VerticalBar* bar(const QString& name) { return get<VerticalBar>(name); }
    QString text(const QString& name) { return box(name)->text(); }

    // The joint boxes carry the same names on both screens; the target boxes and the
    // verdict are the inverse screen's.
    QStringList jointTexts() {
        return {text(QStringLiteral("txtcintura")), text(QStringLiteral("txthombro")),
                text(QStringLiteral("txtcodo")), text(QStringLiteral("txtmuñeca"))};
    }
    void setJointTexts(const QStringList& texts) {
        box(QStringLiteral("txtcintura"))->setText(texts[0]);
        box(QStringLiteral("txthombro"))->setText(texts[1]);
        box(QStringLiteral("txtcodo"))->setText(texts[2]);
        box(QStringLiteral("txtmuñeca"))->setText(texts[3]);
    }
    QStringList targetTexts() {
        return {text(QStringLiteral("txtX")), text(QStringLiteral("txtY")),
                text(QStringLiteral("txtZ"))};
    }
    QLabel* verdict() { return get<QLabel>(QStringLiteral("lblSol")); }
    QColor verdictColor() { return verdict()->palette().color(QPalette::WindowText); }

    // A press and release of the mouse on a button, which also gives it the focus.
    void mouseClick(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }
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

    Snapshot snapshot() { return snapshotOf(form, variables, drawn); }

  private:
    static Form& create(ScreenSet& screens) {
        if constexpr (std::is_same_v<Form, frmDirecta>) {
            return screens.directa();
        } else {
            return screens.inversa();
        }
    }
};

using DirectaRig = ScreenRig<frmDirecta>;
using InversaRig = ScreenRig<frmInversa>;

// What the arm scene draws on its own, for comparison with what a screen drew.

// One redraw after a search: clear, grid, the arm in the pose found; nothing when the
// search finds none.
inline DrawingLog::Calls searchDrawing(Variables& variables, float x, float y, float z) {
    DrawingLog log;
    ArmScene scene(variables, log);
    const Solution s = BuscarSolucion(x, y, z);
    if (s.found) {
        log.clear();
        scene.frame();
        scene.PonerLineas(s.teta0, s.teta1, s.teta2, s.teta3);
    }
    return log.calls();
}

// One redraw of a pose of Singles by the inverse screen's scene routine.
inline DrawingLog::Calls poseDrawing(Variables& variables, float tet0, float tet1, float tet2,
                                     float tet3) {
    DrawingLog log;
    ArmScene scene(variables, log);
    log.clear();
    scene.frame();
    scene.PonerLineas(tet0, tet1, tet2, tet3);
    return log.calls();
}

// The joint readout of the pose the search finds for a target.
inline QStringList searchReadout(Variables& variables, float x, float y, float z) {
    DrawingLog log;
    ArmScene scene(variables, log);
    const Solution s = BuscarSolucion(x, y, z);
    const JointAnglesReadout r =
        scene.PonerLineas(s.teta0, s.teta1, s.teta2, s.teta3, numberSymbolsOf());
    return {QString::fromStdString(r.cintura), QString::fromStdString(r.hombro),
            QString::fromStdString(r.codo), QString::fromStdString(r.muneca)};
}

}  // namespace cinematica::test
