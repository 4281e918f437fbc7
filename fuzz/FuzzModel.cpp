// Fuzzes the model and the arm scene: the inverse search (against its plain step-by-step
// copy too), both precisions of the forward kinematics, and the scene drawn into a
// recording surface with both readouts.
//
// Input layout: one mode byte, then the values. Bit 1 of the mode closes the gripper,
// bits 2 and 3 pick the number format of the readouts. With the low bit of the mode set the
// values are raw IEEE bytes (three floats for the target, four floats and four doubles
// for two poses), which reaches NaN, infinities, subnormals and huge values. Otherwise
// each value is a 16-bit integer scaled into the range the screens use (target
// coordinates in thousandths, angles in hundredths of a degree), which keeps most inputs
// near the arm's reach where the search's branches are decided.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include <QLocale>

#include "AngleConversion.h"
#include "ArmScene.h"
#include "ByteReader.h"
#include "ForwardKinematics.h"
#include "InverseSearch.h"
#include "LocaleReadout.h"
#include "ModelChecks.h"
#include "RecordingSurface.h"
#include "ReferenceSearch.h"
#include "SceneChecks.h"
#include "Variables.h"

using namespace cinematica;
using namespace cinematica::fuzz;

namespace {

struct Inputs {
    bool closed;
    QLocale::Language language;
    QLocale::Territory territory;
    float x, y, z;
    float pose[4];
    double posed[4];
};

Inputs decode(ByteReader& in) {
    Inputs v{};
    const std::uint8_t mode = in.next<std::uint8_t>();
    const bool raw = (mode & 1) != 0;
    v.closed = (mode & 2) != 0;
    // A decimal point, a decimal comma, and the Arabic digits and separator.
    static const std::pair<QLocale::Language, QLocale::Territory> formats[] = {
        {QLocale::C, QLocale::AnyTerritory},
        {QLocale::Spanish, QLocale::Spain},
        {QLocale::English, QLocale::UnitedStates},
        {QLocale::Arabic, QLocale::Egypt}};
    v.language = formats[(mode >> 2) & 3].first;
    v.territory = formats[(mode >> 2) & 3].second;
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

// Whether a pose is one the screens can pass: the angles and the elevation sums the
// scene forms from them are finite as floats. Only for those is a finite drawing
// required; for the others (NaN, infinities, sums beyond the float range) the scene
// must merely not crash or raise a sanitizer report.
template <typename Angle>
bool drawablePose(Angle t0, Angle t1, Angle t2, Angle t3) {
    const Angle phi2 = t1 + t2;
    const Angle phi3 = phi2 + t3;
    for (Angle a : {t0, t1, t2, t3, phi2, phi3}) {
        if (!std::isfinite(static_cast<float>(a))) {
            return false;
        }
    }
    return true;
}

void checkJointReadout(const JointAnglesReadout& r) {
    checkReadout(QString::fromStdString(r.cintura), "cintura");
    checkReadout(QString::fromStdString(r.hombro), "hombro");
    checkReadout(QString::fromStdString(r.codo), "codo");
    checkReadout(QString::fromStdString(r.muneca), "muñeca");
}

template <typename Angle>
void drawPoses(Variables& variables, const Angle* a) {
    RecordingSurface surface;
    ArmScene scene(variables, surface);
    const bool drawable = drawablePose(a[0], a[1], a[2], a[3]);
    if constexpr (std::is_same_v<Angle, float>) {
        const GripperBaseReadout g = scene.Calcular(a[0], a[1], a[2], a[3], numberSymbolsOf());
        if (drawable) {
            checkCallsFinite(surface, "Calcular");
            checkReadout(QString::fromStdString(g.cx), "cx");
            checkReadout(QString::fromStdString(g.cy), "cy");
            checkReadout(QString::fromStdString(g.cz), "cz");
        }
        surface.forget();
    }
    const JointAnglesReadout r = scene.PonerLineas(a[0], a[1], a[2], a[3], numberSymbolsOf());
    if (drawable) {
        checkCallsFinite(surface, "PonerLineas");
        checkJointReadout(r);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const Inputs v = decode(in);

    const Solution s = BuscarSolucion(v.x, v.y, v.z);
    checkSolution(v.x, v.y, v.z, s);
    // The search skips work it can prove useless; its answer must still be, bit for bit,
    // that of the search written out step by step.
    const Solution plain = reference::stepByStepSearch(v.x, v.y, v.z);
    if (plain.found != s.found || plain.candidate != s.candidate ||
        std::bit_cast<std::uint64_t>(plain.teta0) != std::bit_cast<std::uint64_t>(s.teta0) ||
        std::bit_cast<std::uint64_t>(plain.teta1) != std::bit_cast<std::uint64_t>(s.teta1) ||
        std::bit_cast<std::uint64_t>(plain.teta2) != std::bit_cast<std::uint64_t>(s.teta2) ||
        std::bit_cast<std::uint64_t>(plain.teta3) != std::bit_cast<std::uint64_t>(s.teta3)) {
        fail("(%a, %a, %a): candidate %d, the plain search's %d", v.x, v.y, v.z, s.candidate,
             plain.candidate);
    }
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
    QLocale::setDefault(QLocale(v.language, v.territory));
    Variables variables;
    variables.IniciarModelo();
    variables.pinzaAbierta = -1;
    if (v.closed) {
        variables.AlternarPinza();
    }
    if (s.found) {
        checkJoints(s.teta0, s.teta1, s.teta2, s.teta3,
                    CalcularArticulaciones(s.teta0, s.teta1, s.teta2, s.teta3));
        const double found[] = {s.teta0, s.teta1, s.teta2, s.teta3};
        drawPoses(variables, found);
    }

    const float* p = v.pose;
    checkJoints(p[0], p[1], p[2], p[3], CalcularArticulaciones(p[0], p[1], p[2], p[3]));
    const double* q = v.posed;
    checkJoints(q[0], q[1], q[2], q[3], CalcularArticulaciones(q[0], q[1], q[2], q[3]));
    drawPoses(variables, p);
    drawPoses(variables, q);
    return 0;
}
