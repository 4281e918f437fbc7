#include <QTest>

#include <algorithm>
#include <cmath>

#include "InverseSearch.h"
#include "JointLimits.h"
#include "ReferenceSearch.h"

using cinematica::BuscarSolucion;
using cinematica::kElbowLower;
using cinematica::kElbowUpper;
using cinematica::kFirstShoulder;
using cinematica::kShoulderCandidates;
using cinematica::kShoulderStep;
using cinematica::kWaistLimit;
using cinematica::kWristLower;
using cinematica::Solution;
using cinematica::reference::kTolerance;

namespace {

// The range of the inverse screen's target scroll bars.
constexpr int kMaxX = 30;
constexpr int kMaxYZ = 30;

// Reachable targets among the 31 x 61 x 61 whole-number targets.
constexpr int kReachableTargets = 10677;

struct Point {
    double x, y, z;
};

// Where the gripper base of a pose lies, in the target frame.
Point gripperBase(const Solution& s) {
    const double phi1 = s.teta1;
    const double phi2 = s.teta1 + s.teta2;
    const double phi3 = s.teta1 + s.teta2 + s.teta3;
    const double r = 12 * std::cos(phi1) + 10 * std::cos(phi2) + 8 * std::cos(phi3);
    const double z = 12 * std::sin(phi1) + 10 * std::sin(phi2) + 8 * std::sin(phi3);
    return {r * std::cos(s.teta0), r * std::sin(s.teta0), z};
}

// The zero guards: x = 0 is searched as 1e-20, and then y = 0 too, and then z = 0 too.
Point searchedTarget(int x, int y, int z) {
    const double tiny = static_cast<double>(1e-20f);
    if (x != 0) {
        return {double(x), double(y), double(z)};
    }
    return {tiny, y == 0 ? tiny : y, y == 0 && z == 0 ? tiny : z};
}

// Bounds on the gripper base that follow from the joint limits alone. Every shoulder
// candidate lies above the last one, 2.0944 - 261 * 0.005 rad (about 45.23 degrees); the
// elbow lies in -100..-20 degrees and the wrist in -35..0, all angles upwards.
struct Bounds {
    double maxReach, minHeight, maxHeight;
};

Bounds reachableBounds() {
    const double lowestShoulder = kFirstShoulder - (kShoulderCandidates - 1) * kShoulderStep;
    Bounds b;
    // Furthest out: the first link as low as it goes, the other two horizontal.
    b.maxReach = 12 * std::cos(lowestShoulder) + 10 + 8;
    // Lowest: every joint as far down as it goes (all sines rise with their angle there).
    const double downElbow = lowestShoulder + kElbowLower;
    b.minHeight = 12 * std::sin(lowestShoulder) + 10 * std::sin(downElbow) +
                  8 * std::sin(downElbow + kWristLower);
    // Highest: over the shoulder range, the forearm and hand as near upright as the
    // elbow allows; the wrist cannot raise the hand above the forearm's line.
    b.maxHeight = 0;
    for (double phi1 = lowestShoulder; phi1 <= kFirstShoulder + 1e-9; phi1 += 1e-4) {
        const double highestForearm = std::min(phi1 + kElbowUpper, 3.1416 / 2);
        b.maxHeight = std::max(b.maxHeight, 12 * std::sin(phi1) + 18 * std::sin(highestForearm));
    }
    return b;
}

}  // namespace

// Every target the inverse screen's scroll bars can reach: each answer found must put the
// gripper base on the target with every joint inside its limits; the rest must be out of
// reach or outside the waist range.
class ReachableSweepTest : public QObject {
    Q_OBJECT
  private slots:
    void everyBarTarget();
};

void ReachableSweepTest::everyBarTarget() {
    const Bounds bounds = reachableBounds();
    // Worked by hand: about 26.45, -7.65 and 29.56.
    QVERIFY(bounds.maxReach > 26.4 && bounds.maxReach < 26.5);
    QVERIFY(bounds.minHeight > -7.7 && bounds.minHeight < -7.6);
    QVERIFY(bounds.maxHeight > 29.5 && bounds.maxHeight < 29.6);

    int targets = 0;
    int reachable = 0;
    for (int x = 0; x <= kMaxX; ++x) {
        for (int y = -kMaxYZ; y <= kMaxYZ; ++y) {
            for (int z = -kMaxYZ; z <= kMaxYZ; ++z) {
                ++targets;
                const Solution s = BuscarSolucion(float(x), float(y), float(z));
                const QString where = QStringLiteral("target (%1, %2, %3)").arg(x).arg(y).arg(z);

                // A target and its mirror across the arm's straight-ahead line.
                const Solution mirror = BuscarSolucion(float(x), float(-y), float(z));
                QVERIFY2(mirror.found == s.found, qPrintable(where));

                if (!s.found) {
                    QVERIFY2(s.candidate == 0, qPrintable(where));
                    continue;
                }
                ++reachable;
                QVERIFY2(s.candidate >= 1 && s.candidate <= kShoulderCandidates, qPrintable(where));
                QVERIFY2(std::fabs(s.teta1 - (kFirstShoulder - kShoulderStep * (s.candidate - 1))) <
                             1e-12,
                         qPrintable(where));
                QVERIFY2(std::fabs(s.teta0) <= kWaistLimit, qPrintable(where));
                QVERIFY2(kElbowLower < s.teta2 && s.teta2 < kElbowUpper, qPrintable(where));
                QVERIFY2(kWristLower < s.teta3 && s.teta3 <= 0, qPrintable(where));
                if (y != 0) {
                    QVERIFY2(mirror.teta0 == -s.teta0 && mirror.teta1 == s.teta1 &&
                                 mirror.teta2 == s.teta2 && mirror.teta3 == s.teta3,
                             qPrintable(where));
                }

                const Point target = searchedTarget(x, y, z);
                const Point g = gripperBase(s);
                QVERIFY2(std::fabs(g.x - target.x) < kTolerance &&
                             std::fabs(g.y - target.y) < kTolerance &&
                             std::fabs(g.z - target.z) < kTolerance,
                         qPrintable(where + QStringLiteral(" reached at (%1, %2, %3)")
                                                .arg(g.x, 0, 'g', 9)
                                                .arg(g.y, 0, 'g', 9)
                                                .arg(g.z, 0, 'g', 9)));

                QVERIFY2(std::hypot(double(x), double(y)) < bounds.maxReach + kTolerance,
                         qPrintable(where));
                QVERIFY2(z > bounds.minHeight - kTolerance && z < bounds.maxHeight + kTolerance,
                         qPrintable(where));
                QVERIFY2(std::abs(y) <= x, qPrintable(where));
            }
        }
    }
    QCOMPARE(targets, 31 * 61 * 61);
    QCOMPARE(reachable, kReachableTargets);
}

QTEST_APPLESS_MAIN(ReachableSweepTest)
#include "ReachableSweepTest.moc"
