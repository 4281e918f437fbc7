#pragma once

#include <memory>

#include "KinematicsScreen.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cinematica {

class ScreenSet;
class VerticalBar;
class InversaSteps;
class ScreenBindings;

// The inverse-kinematics screen: three scroll bars move a target point for the gripper
// base, the inverse search says whether the arm reaches it, and when it does the arm is
// drawn in the pose found and its joint angles are shown in whole degrees. What it does
// on each event is InversaSteps'; this window lays out its widgets by the screen's
// layout table and hands them to the steps.
class frmInversa : public KinematicsScreen {
    Q_OBJECT
  public:
    explicit frmInversa(ScreenSet& screens);
    ~frmInversa() override;

    // Reads the target boxes, runs the search and shows its verdict; with a solution it
    // redraws the arm in the pose found and writes its joint angles.
    void calculo();

    // Draws the arm in the given pose (radians) and writes its joint angles, in whole
    // degrees, into the joint boxes.
    void PonerLineas(const float& tet0, const float& tet1, const float& tet2, const float& tet3);
    void PonerLineas(const double& tet0, const double& tet1, const double& tet2,
                     const double& tet3);

  private:
    void buildControls();

    QPushButton* cmdIni_ = nullptr;
    QPushButton* cmdHome_ = nullptr;
    QPushButton* cmdPinza_ = nullptr;
    QPushButton* cmdSalir_ = nullptr;
    VerticalBar* vsX_ = nullptr;
    VerticalBar* vsY_ = nullptr;
    VerticalBar* vsZ_ = nullptr;
    QLineEdit* txtX_ = nullptr;
    QLineEdit* txtY_ = nullptr;
    QLineEdit* txtZ_ = nullptr;
    QLineEdit* txtcintura_ = nullptr;
    QLineEdit* txthombro_ = nullptr;
    QLineEdit* txtcodo_ = nullptr;
    QLineEdit* txtmuneca_ = nullptr;
    QLabel* lblSol_ = nullptr;
    QFrame* MSComm1_ = nullptr;

    std::unique_ptr<ScreenBindings> bindings_;
    std::unique_ptr<InversaSteps> steps_;
};

}  // namespace cinematica
