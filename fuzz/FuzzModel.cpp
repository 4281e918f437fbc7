// Fuzzes the model: the inverse search and both precisions of the forward kinematics.
//
// Input layout: one mode byte, then the values. With the low bit of the mode set the
// values are raw IEEE bytes (three floats for the target, four floats and four doubles
// for two poses), which reaches NaN, infinities, subnormals and huge values. Otherwise
// each value is a 16-bit integer scaled into the range the screens use (target
// coordinates in thousandths, angles in hundredths of a degree), which keeps most inputs
// near the arm's reach where the search's branches are decided.

#include <cstddef>
#include <cstdint>

#include "AngleConversion.h"
#include "ByteReader.h"
#include "ForwardKinematics.h"
#include "InverseSearch.h"
#include "ModelChecks.h"

using namespace cinematica;
using namespace cinematica::fuzz;

namespace {

struct Inputs {
    float x, y, z;
    float pose[4];
    double posed[4];
};

Inputs decode(ByteReader& in) {
    Inputs v{};
    const bool raw = (in.next<std::uint8_t>() & 1) != 0;
    if (raw) {
        v.x = in.next<float>();
        v.y = in.next<float>();
        v.z = in.next<float>();
        for (float& a : v.pose)
            a = in.next<float>();
        for (double& a : v.posed)
            a = in.next<double>();
    } else {
        v.x = static_cast<float>(in.next<std::int16_t>() / 1000.0);
        v.y = static_cast<float>(in.next<std::int16_t>() / 1000.0);
        v.z = static_cast<float>(in.next<std::int16_t>() / 1000.0);
        for (float& a : v.pose)
            a = degreesToRadians(in.next<std::int16_t>() / 100.0);
        for (double& a : v.posed)
            a = in.next<std::int16_t>() / 100.0 * kPi / 180.0;
    }
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const Inputs v = decode(in);

    const Solution s = BuscarSolucion(v.x, v.y, v.z);
    checkSolution(v.x, v.y, v.z, s);
    // The answer depends on the target alone, and a target with non-zero x is answered
    // as its mirror image through the vertical axis.
    const Solution again = BuscarSolucion(v.x, v.y, v.z);
    if (again.found != s.found || again.candidate != s.candidate) {
        fail("two searches for (%a, %a, %a) disagree", v.x, v.y, v.z);
    }
    if (v.x != 0.0f) {
        const Solution mirrored = BuscarSolucion(-v.x, -v.y, v.z);
        if (mirrored.found != s.found || mirrored.candidate != s.candidate ||
            mirrored.teta0 != s.teta0 || mirrored.teta2 != s.teta2) {
            fail("(%a, %a, %a) and its mirror image are answered differently", v.x, v.y, v.z);
        }
    }
    if (s.found) {
        checkJoints(s.teta0, s.teta1, s.teta2, s.teta3,
                    CalcularArticulaciones(s.teta0, s.teta1, s.teta2, s.teta3));
    }

    const float* p = v.pose;
    checkJoints(p[0], p[1], p[2], p[3], CalcularArticulaciones(p[0], p[1], p[2], p[3]));
    const double* q = v.posed;
    checkJoints(q[0], q[1], q[2], q[3], CalcularArticulaciones(q[0], q[1], q[2], q[3]));
    return 0;
}
