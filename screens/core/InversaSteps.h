#pragma once

#include <array>
#include <optional>

#include "KinematicsSteps.h"

namespace cinematica {

// What the inverse-kinematics screen does on each of its events: three scroll bars move
// a target point for the gripper base, the inverse search says whether the arm reaches
// it, and when it does the arm is drawn in the pose found and its joint angles are shown
// in whole degrees. The screen keeps its state in its controls; the pose and gripper it
// touches are the shared ones.
//
// The boxes take free text. A step that reads a box without a number in the user's
// number format changes nothing (the moved bar's own box still shows the bar's value).
class InversaSteps : public KinematicsSteps {
  public:
    // The controls the steps act on, by their names on the screen.
    struct Controls {
        Button& cmdIni;
        Button& cmdHome;
        Button& cmdPinza;
        Button& cmdSalir;
        Bar& vsX;
        Bar& vsY;
        Bar& vsZ;
        Box& txtX;
        Box& txtY;
        Box& txtZ;
        Box& txtcintura;
        Box& txthombro;
        Box& txtcodo;
        Box& txtmuneca;
        Label& lblSol;
    };

    // Attaches the steps to the buttons' clicks and the bars' value changes; the
    // controls stay as they are until the first event.
    InversaSteps(Variables& variables, const NumberLocale& locale, DrawingArea& area,
                 Navigation& navigation, const Controls& controls);

    // Reads the target boxes, runs the search and shows its verdict; with a solution it
    // redraws the arm in the pose found and writes its joint angles.
    void calculo();

    // Draws the arm in the given pose (radians) and writes its joint angles, in whole
    // degrees, into the joint boxes.
    void PonerLineas(const float& tet0, const float& tet1, const float& tet2, const float& tet3);
    void PonerLineas(const double& tet0, const double& tet1, const double& tet2,
                     const double& tet3);

    void startStep();
    void homeStep();
    void gripperStep();
    void leaveStep();

  private:
    void barStep(Box& box, const Bar& bar);
    void writeJointAngles(const JointAnglesReadout& readout);
    void redraw(const float& tet0, const float& tet1, const float& tet2, const float& tet3);
    // The four joint boxes in radians, or nothing when one of them holds no number.
    std::optional<std::array<float, 4>> readJointBoxes() const;
    void setHomeTarget();

    Controls c_;
};

}  // namespace cinematica
