#pragma once

#include "KinematicsSteps.h"

namespace cinematica {

// What the forward-kinematics screen does on each of its events: the user poses the arm
// joint by joint with four scroll bars and reads where the gripper base ends up. The
// pose lives in the shared Variables, which the inverse screen reads and writes too;
// the screen itself holds nothing but its controls. Every drawing is complete: clear,
// grid, arm.
//
// The load step runs when the screen is created, before it is first shown. Setting the
// bars there runs their value-change steps, which already draw and fill the readouts;
// none of that drawing is visible, since the view is only set by "&Procesar".
class DirectaSteps : public KinematicsSteps {
  public:
    struct Controls {
        Button& cmdIni;
        Button& cmdHome;
        Button& cmdSalir;
        Button& cmdPinza;
        Bar& vsCintura;
        Bar& vshombro;
        Bar& vscodo;
        Bar& vsmuneca;
        Box& txtcintura;
        Box& txthombro;
        Box& txtcodo;
        Box& txtmuneca;
        Box& cx;
        Box& cy;
        Box& cz;
    };

    // Attaches the steps to the buttons' clicks and the bars' value changes; the
    // controls stay as they are until loadStep().
    DirectaSteps(Variables& variables, const NumberLocale& locale, DrawingArea& area,
                 Navigation& navigation, const Controls& controls);

    // Draws the arm in the given pose (radians) and writes the gripper base into cx, cy, cz.
    void Calcular(const float& tet0, const float& tet1, const float& tet2, const float& tet3);

    void loadStep();
    void startStep();
    void homeStep();
    void gripperStep();
    void leaveStep();

  private:
    void LeerBarras();
    void redraw();
    void jointStep(const Bar& bar, Box& box);
    // The home pose into the joint boxes, as plain whole numbers.
    void writeHomeTexts();
    // The home pose onto the bars, waist first; each bar that changes runs its joint
    // step before the next one is set.
    void moveBarsHome();

    Controls c_;
};

}  // namespace cinematica
