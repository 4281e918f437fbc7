#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cinematica {

inline constexpr int kPointCount = 48;
using PointArray = std::array<float, kPointCount>;

// The home pose in whole degrees, waist, shoulder, elbow, wrist: the arm upright with
// the forearm level. Both kinematics screens start there and "&Home" brings them back.
inline constexpr std::array<int, 4> kHomePose = {0, 90, -90, 0};

// Gripper button captions: each names what the next click does.
inline constexpr const char* kCaptionCerrarPinza = "Cerrar Pinza";
inline constexpr const char* kCaptionAbrirPinza = "Abrir Pinza";

// The state both kinematics screens share for the whole run: the pose in degrees and
// radians, the gripper flag, the wireframe model and the working copy into which the
// drawing pipeline places it. The program makes one and hands it to both screens.
//
// Points 0-23 are the three link boxes (eight points each), 24-35 finger 1 and 36-47
// finger 2. Each link is modelled along its own z axis from its joint; the fingers
// share one frame whose origin is the gripper base.
class Variables {
  public:
    PointArray modeloX{}, modeloY{}, modeloZ{};
    PointArray puntoX{}, puntoY{}, puntoZ{};
    std::array<float, 4> grados{};                     // waist, shoulder, elbow, wrist in degrees
    float teta0 = 0, teta1 = 0, teta2 = 0, teta3 = 0;  // the same pose in radians
    std::int16_t pinzaAbierta = 0;                     // -1 open, 0 closed

    // Sets teta0..teta3 from grados, each angle converted on its own by
    // degreesToRadians, so that both units hold the same pose.
    void convertPoseToRadians();

    // Writes every coordinate of the 48 model points, with the gripper open. Touches
    // neither the flag, nor the pose, nor the working copy.
    void IniciarModelo();

    // Toggles the gripper flag (bitwise complement) and moves both fingers one unit
    // apart (now open) or together (now closed). Returns the caption the gripper
    // button shows next.
    std::string AlternarPinza();
};

}  // namespace cinematica
