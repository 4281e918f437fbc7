#pragma once

#include <memory>

#include "KinematicsScreen.h"

class QLineEdit;
class QPushButton;

namespace cinematica {

class ScreenSet;
class VerticalBar;
class DirectaSteps;
class ScreenBindings;

// The forward-kinematics screen: the user poses the arm joint by joint with four
// scroll bars and reads where the gripper base ends up. What it does on each event is
// DirectaSteps'; this window lays out its widgets by the screen's layout table and
// hands them to the steps.
//
// The load step runs in the constructor, before the screen is first shown. Setting the
// bars there runs their value-change handlers, which already draw and fill the
// readouts; none of that drawing is visible, since the view is only set by "&Procesar".
class frmDirecta : public KinematicsScreen {
    Q_OBJECT
  public:
    explicit frmDirecta(ScreenSet& screens);
    ~frmDirecta() override;

    // Draws the arm in the given pose (radians) and writes the gripper base into cx, cy, cz.
    void Calcular(const float& tet0, const float& tet1, const float& tet2, const float& tet3);
    // A joint marker at a world point.
    void circulo(double x, double y, double z);

  private:
    void buildControls();

    QPushButton* cmdIni_ = nullptr;
    QPushButton* cmdHome_ = nullptr;
    QPushButton* cmdSalir_ = nullptr;
    QPushButton* cmdPinza_ = nullptr;
    VerticalBar* vsCintura_ = nullptr;
    VerticalBar* vshombro_ = nullptr;
    VerticalBar* vscodo_ = nullptr;
    VerticalBar* vsmuneca_ = nullptr;
    QLineEdit* txtcintura_ = nullptr;
    QLineEdit* txthombro_ = nullptr;
    QLineEdit* txtcodo_ = nullptr;
    QLineEdit* txtmuneca_ = nullptr;
    QLineEdit* cx_ = nullptr;
    QLineEdit* cy_ = nullptr;
    QLineEdit* cz_ = nullptr;

    std::unique_ptr<ScreenBindings> bindings_;
    std::unique_ptr<DirectaSteps> steps_;
};

}  // namespace cinematica
