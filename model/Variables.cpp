#include "Variables.h"

#include "AngleConversion.h"

namespace cinematica {

namespace {

struct FingerPoint {
    float x, y, z;
};

// Finger 1 with the gripper open: base (z 0), middle (z 3) and tip (z 5), each a
// rectangle 1 wide in x and 1 thick in y. Finger 2 is its mirror image in x.
constexpr FingerPoint kFinger1[12] = {
    {2, 0.5f, 0},  {2, -0.5f, 0}, {1, -0.5f, 0}, {1, 0.5f, 0},  {3, 0.5f, 3},  {3, -0.5f, 3},
    {2, -0.5f, 3}, {2, 0.5f, 3},  {2, 0.5f, 5},  {2, -0.5f, 5}, {1, -0.5f, 5}, {1, 0.5f, 5},
};

constexpr int kFinger1First = 24;
constexpr int kFingerPoints = 12;

}  // namespace

void Variables::IniciarModelo() {
    const float largo[3] = {12, 10, 8};

    // Six squares of four corners, 2 wide, centred on each link's axis.
    const float half = static_cast<float>(2.0 / 2.0);
    const float cornersX[4] = {half, half, -half, -half};
    const float cornersY[4] = {half, -half, -half, half};
    for (int group = 0; group < 6; ++group) {
        for (int corner = 0; corner < 4; ++corner) {
            modeloX[group * 4 + corner] = cornersX[corner];
            modeloY[group * 4 + corner] = cornersY[corner];
        }
    }
    // Each box stops 0.3 short of both joints.
    for (int link = 0; link < 3; ++link) {
        const int bottom = link * 8;
        const float top = static_cast<float>(static_cast<double>(largo[link]) - 0.3);
        for (int corner = 0; corner < 4; ++corner) {
            modeloZ[bottom + corner] = 0.3f;
            modeloZ[bottom + 4 + corner] = top;
        }
    }
    for (int i = 0; i < kFingerPoints; ++i) {
        modeloX[kFinger1First + i] = kFinger1[i].x;
        modeloY[kFinger1First + i] = kFinger1[i].y;
        modeloZ[kFinger1First + i] = kFinger1[i].z;
    }
    for (int p = 36; p <= 47; ++p) {
        modeloX[p] = -modeloX[p - 12];
        modeloY[p] = modeloY[p - 12];
        modeloZ[p] = modeloZ[p - 12];
    }
}

std::string Variables::AlternarPinza() {
    pinzaAbierta = static_cast<std::int16_t>(~pinzaAbierta);
    // The direction follows the flag alone, never the coordinates; the x values stay
    // whole numbers, so toggling never drifts.
    const float outward = pinzaAbierta != 0 ? 1.0f : -1.0f;
    for (int p = kFinger1First; p < kFinger1First + kFingerPoints; ++p) {
        modeloX[p] += outward;
        modeloX[p + kFingerPoints] -= outward;
    }
    return pinzaAbierta != 0 ? kCaptionCerrarPinza : kCaptionAbrirPinza;
}

void Variables::convertPoseToRadians() {
    teta0 = degreesToRadians(grados[0]);
    teta1 = degreesToRadians(grados[1]);
    teta2 = degreesToRadians(grados[2]);
    teta3 = degreesToRadians(grados[3]);
}

}  // namespace cinematica
