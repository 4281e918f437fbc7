#pragma once

#include <array>
#include <optional>

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cinematica {

class ArmScene;
class Pantallas;
class QtSurface;
class Surface;
class VerticalBar;
struct JointAnglesReadout;

// The inverse-kinematics screen: three scroll bars move a target point for the gripper
// base, the inverse search says whether the arm reaches it, and when it does the arm is
// drawn in the pose found and its joint angles are shown in whole degrees. The screen
// keeps its state in its controls; the pose and gripper it touches are the shared ones.
class frmInversa : public QWidget {
    Q_OBJECT
  public:
    explicit frmInversa(Pantallas& pantallas);
    ~frmInversa() override;

    // Reads the target boxes, runs the search and shows its verdict; with a solution it
    // redraws the arm in the pose found and writes its joint angles.
    void calculo();

    // The drawing area beneath the controls.
    QtSurface& drawingArea() { return *drawingArea_; }
    // For tests: draw onto another surface from now on instead of the drawing area.
    void setDrawingTarget(Surface& target) { target_ = &target; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void onBarChanged(QLineEdit& box, int value);
    void onIniciar();
    void onHome();
    void onPinza();
    void onSalir();

    ArmScene scene();
    void redrawArm(const float& tet0, const float& tet1, const float& tet2, const float& tet3);
    void writeJointAngles(const JointAnglesReadout& readout);
    // The four joint boxes in radians, or nothing when one of them holds no number.
    std::optional<std::array<float, 4>> readJointBoxes() const;
    void setHomeTargets();

    Pantallas& pantallas_;
    QtSurface* drawingArea_;
    Surface* target_;

    QPushButton* cmdIni_;
    QPushButton* cmdHome_;
    QPushButton* cmdPinza_;
    QPushButton* cmdSalir_;
    QPushButton* cmdAbrirSerial_;
    VerticalBar* vsX_;
    VerticalBar* vsY_;
    VerticalBar* vsZ_;
    QLineEdit* txtX_;
    QLineEdit* txtY_;
    QLineEdit* txtZ_;
    QLineEdit* txtcintura_;
    QLineEdit* txthombro_;
    QLineEdit* txtcodo_;
    QLineEdit* txtmuneca_;
    QLabel* lblSol_;
    QFrame* MSComm1_;
};

}  // namespace cinematica
