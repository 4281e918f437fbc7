#pragma once

#include <array>
#include <optional>

#include "KinematicsScreen.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cinematica {

class ScreenSet;
class VerticalBar;

// The inverse-kinematics screen: three scroll bars move a target point for the gripper
// base, the inverse search says whether the arm reaches it, and when it does the arm is
// drawn in the pose found and its joint angles are shown in whole degrees. The screen
// keeps its state in its controls; the pose and gripper it touches are the shared ones.
//
// The boxes take free text. A step that reads a box without a number in the user's
// number format changes nothing (the moved bar's own box still shows the bar's value).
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
    void barStep(QLineEdit& box, int value);
    void startStep();
    void homeStep();
    void gripperStep();
    void leaveStep();

    void redraw(const float& tet0, const float& tet1, const float& tet2, const float& tet3);
    void writeJointAngles(const JointAnglesReadout& readout);
    // The four joint boxes in radians, or nothing when one of them holds no number.
    std::optional<std::array<float, 4>> readJointBoxes() const;
    void setHomeTarget();

    ScreenSet& screens_;

    QPushButton* cmdIni_ = nullptr;
    QPushButton* cmdHome_ = nullptr;
    QPushButton* cmdPinza_ = nullptr;
    QPushButton* cmdSalir_ = nullptr;
    QPushButton* cmdAbrirSerial_ = nullptr;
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
};

}  // namespace cinematica
