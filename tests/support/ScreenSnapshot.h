#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPalette>
#include <QPushButton>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "RecordingSurface.h"
#include "Variables.h"
#include "VerticalBar.h"

namespace cinematica::test {

// Everything a kinematics screen shows or shares: its controls by object name, the shared
// pose, gripper and model, and what it has drawn since the log was last emptied. Taking
// one needs no Qt Test, so the screen fuzzer takes the same snapshots as the tests.
struct Snapshot {
    QMap<QString, QString> boxes;
    QMap<QString, int> bars;
    QMap<QString, QString> captions;  // buttons
    QMap<QString, bool> enabled;      // buttons, bars and boxes
    QMap<QString, QString> labels;
    QMap<QString, QColor> labelColours;
    std::array<float, 4> grados{};
    std::array<float, 4> teta{};
    std::int16_t pinza = 0;
    PointArray modeloX{}, modeloY{}, modeloZ{};
    std::vector<SurfaceCall> drawn;
};

inline Snapshot snapshotOf(QWidget& screen, const Variables& v, const RecordingSurface& drawn) {
    Snapshot s;
    for (QLineEdit* box : screen.findChildren<QLineEdit*>()) {
        s.boxes[box->objectName()] = box->text();
        s.enabled[box->objectName()] = box->isEnabled();
    }
    for (VerticalBar* bar : screen.findChildren<VerticalBar*>()) {
        s.bars[bar->objectName()] = bar->barValue();
        s.enabled[bar->objectName()] = bar->isEnabled();
    }
    for (QPushButton* button : screen.findChildren<QPushButton*>()) {
        s.captions[button->objectName()] = button->text();
        s.enabled[button->objectName()] = button->isEnabled();
    }
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        s.labels[label->objectName()] = label->text();
        s.labelColours[label->objectName()] = label->palette().color(QPalette::WindowText);
    }
    s.grados = v.grados;
    s.teta = {v.teta0, v.teta1, v.teta2, v.teta3};
    s.pinza = v.pinzaAbierta;
    s.modeloX = v.modeloX;
    s.modeloY = v.modeloY;
    s.modeloZ = v.modeloZ;
    s.drawn = drawn.calls();
    return s;
}

}  // namespace cinematica::test
