#include "ForwardKinematics.h"

#include <cmath>

#include "AngleConversion.h"

namespace cinematica {

namespace {

// One implementation for both precisions: Angle is float or double, and the sums
// tet1 + tet2 and + tet3 are rounded as Angle.
template <typename Angle>
JointPositions calcular(Angle tet0, Angle tet1, Angle tet2, Angle tet3) {
    const Angle phi2 = tet1 + tet2;
    const Angle phi3 = phi2 + tet3;
    const double sinWaist = std::sin(static_cast<double>(tet0));
    const double cosWaist = std::cos(static_cast<double>(tet0));

    JointPositions j;
    const double reach1 = std::cos(static_cast<double>(tet1)) * 12.0;
    j.Ex = static_cast<float>(reach1 * sinWaist);
    j.Ey = static_cast<float>(reach1 * cosWaist);
    j.Ez = static_cast<float>(std::sin(static_cast<double>(tet1)) * 12.0);

    const double reach2 = std::cos(static_cast<double>(phi2)) * 10.0;
    j.Wx = static_cast<float>(reach2 * sinWaist + j.Ex);
    j.Wy = static_cast<float>(reach2 * cosWaist + j.Ey);
    j.Wz = static_cast<float>(std::sin(static_cast<double>(phi2)) * 10.0 + j.Ez);

    const double reach3 = std::cos(static_cast<double>(phi3)) * 8.0;
    j.Tx = static_cast<float>(reach3 * sinWaist + j.Wx);
    j.Ty = static_cast<float>(reach3 * cosWaist + j.Wy);
    j.Tz = static_cast<float>(std::sin(static_cast<double>(phi3)) * 8.0 + j.Wz);

    const float s1 = static_cast<float>(static_cast<double>(j.Ez) / 12.0);
    const float s2 = static_cast<float>((static_cast<double>(j.Wz) - j.Ez) / 10.0);
    const float s3 = static_cast<float>((static_cast<double>(j.Tz) - j.Wz) / 8.0);
    j.alfa1 = tiltAngle(s1);
    j.alfa2 = tiltAngle(s2);
    j.alfa3 = tiltAngle(s3);
    return j;
}

}  // namespace

double tiltAngle(float sine) {
    float s = sine;
    // A vertical link can leave the float sine one unit in the last place beyond +-1;
    // at the bound the formula below gives exactly 0 or -3.1416.
    if (s > 1.0f) {
        s = 1.0f;
    } else if (s < -1.0f) {
        s = -1.0f;
    }
    if (s == 0.0f) {
        s = 1e-20f;
    }
    const int k = s > 0.0f ? 0 : 1;
    const double sd = s;
    return -k * kPi - std::atan(std::sqrt(1.0 - sd * sd) / sd);
}

JointPositions CalcularArticulaciones(float tet0, float tet1, float tet2, float tet3) {
    return calcular<float>(tet0, tet1, tet2, tet3);
}

JointPositions CalcularArticulaciones(double tet0, double tet1, double tet2, double tet3) {
    return calcular<double>(tet0, tet1, tet2, tet3);
}

}  // namespace cinematica
