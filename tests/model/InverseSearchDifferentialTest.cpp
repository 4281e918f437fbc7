// The product's inverse search against the plain step-by-step search kept in
// ReferenceSearch.cpp. The product skips work it can prove useless and reuses the
// shoulder candidates' trigonometry; every verdict, candidate and angle must still
// come out bit for bit the same.

#include <QTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "InverseSearch.h"
#include "JointLimits.h"
#include "ReferenceSearch.h"

using cinematica::BuscarSolucion;
using cinematica::CandidateOutcome;
using cinematica::examineCandidate;
using cinematica::kElbowLower;
using cinematica::kElbowUpper;
using cinematica::kFirstShoulder;
using cinematica::kShoulderStep;
using cinematica::kWristLower;
using cinematica::kWristUpper;
using cinematica::prepareTarget;
using cinematica::Rejection;
using cinematica::SearchTarget;
using cinematica::Solution;
using cinematica::reference::CandidateTrace;
using cinematica::reference::stepByStepSearch;
using cinematica::reference::traceEveryCandidate;

namespace {

// Empty when both answers agree bit for bit, otherwise a description of the first
// difference.
QString difference(float x, float y, float z) {
    const Solution want = stepByStepSearch(x, y, z);
    const Solution got = BuscarSolucion(x, y, z);
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    if (got.found == want.found && got.candidate == want.candidate &&
        bits(got.teta0) == bits(want.teta0) && bits(got.teta1) == bits(want.teta1) &&
        bits(got.teta2) == bits(want.teta2) && bits(got.teta3) == bits(want.teta3)) {
        return {};
    }
    return QStringLiteral(
               "target (%1, %2, %3): got %4 #%5 (%6, %7, %8, %9), want %10 #%11 "
               "(%12, %13, %14, %15)")
        .arg(double(x), 0, 'g', 9)
        .arg(double(y), 0, 'g', 9)
        .arg(double(z), 0, 'g', 9)
        .arg(got.found)
        .arg(got.candidate)
        .arg(got.teta0, 0, 'g', 17)
        .arg(got.teta1, 0, 'g', 17)
        .arg(got.teta2, 0, 'g', 17)
        .arg(got.teta3, 0, 'g', 17)
        .arg(want.found)
        .arg(want.candidate)
        .arg(want.teta0, 0, 'g', 17)
        .arg(want.teta1, 0, 'g', 17)
        .arg(want.teta2, 0, 'g', 17)
        .arg(want.teta3, 0, 'g', 17);
}

// A box of targets on a regular grid, given by the number of steps from its first corner.
struct Grid {
    float x0, y0, z0, step;
    int nx, ny, nz;
    int stride = 1;  // take every stride-th point in x-fastest order
};

}  // namespace

Q_DECLARE_METATYPE(Grid)

namespace {

// Compares every target of the grid; returns the first difference, if any, and how
// many targets were compared and found reachable.
QString compareGrid(const Grid& g, long& compared, long& reachable) {
    compared = 0;
    reachable = 0;
    const long total = long(g.nx) * g.ny * g.nz;
    for (long n = 0; n < total; n += g.stride) {
        const long i = n % g.nx, j = (n / g.nx) % g.ny, k = n / (long(g.nx) * g.ny);
        // Each coordinate is computed in double from the whole step count, so the
        // float target is the nearest one to the grid point.
        const float x = float(double(g.x0) + double(i) * g.step);
        const float y = float(double(g.y0) + double(j) * g.step);
        const float z = float(double(g.z0) + double(k) * g.step);
        const QString d = difference(x, y, z);
        if (!d.isEmpty()) {
            return d;
        }
        ++compared;
        reachable += BuscarSolucion(x, y, z).found ? 1 : 0;
    }
    return {};
}

// Small deterministic generator for targets that are not on any grid.
class Lcg {
  public:
    explicit Lcg(std::uint64_t seed) : state_(seed) {}
    float uniform(float lo, float hi) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = double(state_ >> 11) / double(1ULL << 53);
        return float(lo + (hi - lo) * unit);
    }

  private:
    std::uint64_t state_;
};

}  // namespace

class InverseSearchDifferentialTest : public QObject {
    Q_OBJECT
  private slots:
    void matchesOnGrids_data();
    void matchesOnGrids();
    void matchesOnScatteredTargets_data();
    void matchesOnScatteredTargets();
    void matchesOnSpecialValues();
    void elbowBeyondTargetNeverPasses_data();
    void elbowBeyondTargetNeverPasses();
    void negativeCosineNeverPasses_data();
    void negativeCosineNeverPasses();
    void shortcutsHoldAcrossTheArmPlane();
    void matchesAtTheElbowUpperLimit_data();
    void matchesAtTheElbowUpperLimit();
    void matchesWhereTheCandidateTableMatters_data();
    void matchesWhereTheCandidateTableMatters();
    void eachCandidateAgreesWithThePlainCheck_data();
    void eachCandidateAgreesWithThePlainCheck();
    void targetStepsAgreeWithTheSearch();
};

void InverseSearchDifferentialTest::matchesOnGrids_data() {
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<long>("expectedCount");
    // Every target the screen's scroll bars can reach: whole numbers, x 0..30,
    // y and z -30..30. Split by x so that a failure says where to look.
    for (int x = 0; x <= 25; x += 5) {
        const int nx = x == 25 ? 6 : 5;  // nothing is reachable at x = 30 alone
        QTest::addRow("bars x %d..%d", x, x + nx - 1)
            << Grid{float(x), -30, -30, 1, nx, 61, 61} << long(nx) * 61 * 61;
    }
    // Quarter steps, over the bars' box and beyond it on every side, negative x included.
    QTest::newRow("quarter steps, plane y = 0")
        << Grid{-35, 0, -35, 0.25f, 281, 1, 281} << 281L * 281;
    QTest::newRow("quarter steps, plane z = 12")
        << Grid{-35, -35, 12, 0.25f, 281, 281, 1} << 281L * 281;
    // The whole quarter-step box x, y, z -35..35 has 22 million points; every 211th of
    // them (211 is prime to the box's sides) samples it evenly.
    Grid box{-35, -35, -35, 0.25f, 281, 281, 281, 211};
    QTest::newRow("quarter steps, box sampled") << box << (281L * 281 * 281 + 210) / 211;
    // Steps of 1/64 on the plane y = 0, where every distance from the axis and height is
    // met: the edges of the candidates the search skips without trying them (an elbow
    // point too near or too far from the target, a direction outside the elbow's limits)
    // fall between quarter steps. Every 31st of its 20 million points.
    QTest::newRow("1/64 steps, plane y = 0, sampled")
        << Grid{-35, 0, -35, 1.0f / 64, 4481, 1, 4481, 31} << (4481L * 4481 + 30) / 31;
}

void InverseSearchDifferentialTest::matchesOnGrids() {
    QFETCH(Grid, grid);
    QFETCH(long, expectedCount);
    long compared = 0, reachable = 0;
    const QString d = compareGrid(grid, compared, reachable);
    QVERIFY2(d.isEmpty(), qPrintable(d));
    QCOMPARE(compared, expectedCount);
    // A grid without reachable targets would compare only the cheap rejections.
    QVERIFY(reachable > 0);
}

void InverseSearchDifferentialTest::matchesOnScatteredTargets_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");
    QTest::addColumn<bool>("insideWaistLimits");
    QTest::newRow("box -35..35") << quint64(1) << -35.0f << 35.0f << false;
    QTest::newRow("waist range, -35..35") << quint64(2) << -35.0f << 35.0f << true;
    QTest::newRow("near the shoulder, -3..3") << quint64(3) << -3.0f << 3.0f << true;
}

void InverseSearchDifferentialTest::matchesOnScatteredTargets() {
    QFETCH(quint64, seed);
    QFETCH(float, low);
    QFETCH(float, high);
    QFETCH(bool, insideWaistLimits);
    Lcg random(seed);
    for (int n = 0; n < 10000; ++n) {
        const float x = random.uniform(low, high);
        float y = random.uniform(low, high);
        const float z = random.uniform(low, high);
        if (insideWaistLimits) {
            // |y| < |x| keeps the waist inside its range, so the candidates are tried.
            y = std::fabs(y) < std::fabs(x) ? y : float(y * std::fabs(x) / (high - low));
        }
        const QString d = difference(x, y, z);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }
}

void InverseSearchDifferentialTest::matchesOnSpecialValues() {
    const float inf = std::numeric_limits<float>::infinity();
    const float values[] = {0.0f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            1e-20f,
                            -1e-20f,
                            1e-7f,
                            1.0f,
                            -6.0f,
                            12.0f,
                            18.0f,
                            -18.0f,
                            1e20f,
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::quiet_NaN(),
                            inf,
                            -inf};
    int found = 0;
    for (float x : values) {
        for (float y : values) {
            for (float z : values) {
                const QString d = difference(x, y, z);
                QVERIFY2(d.isEmpty(), qPrintable(d));
                const Solution s = BuscarSolucion(x, y, z);
                found += s.found ? 1 : 0;
                if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
                    QVERIFY(!s.found);
                }
            }
        }
    }
    QVERIFY(found > 0);
}

// The product skips a candidate whose elbow lies farther from the vertical axis than
// the target (dr < 0). There the forearm's direction comes out half a turn wrong, the
// gripper base lands on the far side of the elbow, and the plain search's check must
// find it at least 4 away (twice the smallest reach of forearm and hand, minus rounding).
// These targets near the axis make many such candidates reachable (|c| <= 1).
void InverseSearchDifferentialTest::elbowBeyondTargetNeverPasses_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("zLow");
    QTest::addColumn<float>("zHigh");
    QTest::newRow("on the axis") << 0.0f << 0.0f << -30.0f << 30.0f;
    QTest::newRow("half a unit out") << 0.5f << 0.0f << -30.0f << 30.0f;
    QTest::newRow("two units out, turned") << -1.5f << 1.2f << -30.0f << 30.0f;
    QTest::newRow("five units out") << 5.0f << 0.0f << -30.0f << 30.0f;
    QTest::newRow("six units out") << 6.0f << -3.0f << -30.0f << 30.0f;
}

void InverseSearchDifferentialTest::elbowBeyondTargetNeverPasses() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, zLow);
    QFETCH(float, zHigh);
    int skipped = 0;
    for (float z = zLow; z <= zHigh; z += 0.125f) {
        std::vector<CandidateTrace> trace;
        stepByStepSearch(x, y, z, &trace);
        for (const CandidateTrace& step : trace) {
            if (step.reached && step.dr < 0) {
                ++skipped;
                QVERIFY2(std::hypot(step.errorR, step.errorZ) > 3.99,
                         qPrintable(QStringLiteral("target (%1, %2, %3), candidate %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(z)
                                        .arg(step.candidate)));
                QVERIFY(!step.accepted);
            }
        }
        const QString d = difference(x, y, z);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }
    QVERIFY(skipped > 0);
}

// The product also skips a candidate whose law-of-cosines value c is negative. There
// the one-argument arctangent gives the wrist angle arccos(-c) in place of -arccos(c).
// Either that lies at or above the wrist's upper limit (50 degrees), or c < -0.64 and the
// gripper base lands far from the target: elbow to gripper sqrt(164 - 160c) against
// elbow to target sqrt(164 + 160c), more than 7.9 apart. Targets close to the elbow
// make c strongly negative.
void InverseSearchDifferentialTest::negativeCosineNeverPasses_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("z");
    QTest::newRow("above the shoulder") << 2.0f << 0.0f << 12.0f;
    QTest::newRow("in front, high") << 5.0f << 0.0f << 12.0f;
    QTest::newRow("in front, low") << 6.0f << 1.0f << 8.0f;
    QTest::newRow("close in front") << 4.0f << -2.0f << 9.0f;
    QTest::newRow("behind, elbow side") << -4.0f << 0.0f << 10.0f;
    QTest::newRow("near c = 0") << 12.8f << 0.0f << 8.0f;
}

void InverseSearchDifferentialTest::negativeCosineNeverPasses() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, z);
    std::vector<CandidateTrace> trace;
    stepByStepSearch(x, y, z, &trace);
    int belowWristLimit = 0;
    for (const CandidateTrace& step : trace) {
        if (step.reached && step.c < 0) {
            QVERIFY(!step.accepted);
            if (step.teta3 < kWristUpper) {
                ++belowWristLimit;
                QVERIFY2(std::hypot(step.errorR, step.errorZ) > 7.9,
                         qPrintable(QString::number(step.candidate)));
            }
        }
    }
    QVERIFY(belowWristLimit > 0);
    const QString d = difference(x, y, z);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

// The two facts above, the range of beta that the elbow-limit bounds rely on and the
// wrist bend for small c, checked on every reachable candidate of the arm's plane.
void InverseSearchDifferentialTest::shortcutsHoldAcrossTheArmPlane() {
    int elbowBeyond = 0, negativeCosine = 0, positiveCosine = 0, wristBentTooFar = 0;
    double closestBeyond = 1e9, closestNegative = 1e9;
    std::vector<CandidateTrace> trace;
    for (int i = -60; i <= 60; ++i) {
        for (int k = -60; k <= 60; ++k) {
            trace.clear();
            stepByStepSearch(float(i * 0.5), 0.0f, float(k * 0.5), &trace);
            for (const CandidateTrace& step : trace) {
                if (!step.reached) {
                    continue;
                }
                if (step.c > 0 && step.c < 0.8) {
                    // The product rejects these for the wrist's lower limit unseen.
                    QVERIFY2(step.teta3 < -0.64, qPrintable(QString::number(step.teta3)));
                    ++wristBentTooFar;
                }
                if (step.c > 0) {
                    // The product bounds teta2 by assuming -0.68 <= beta <= 0 here.
                    QVERIFY2(-0.68 <= step.beta && step.beta <= 0,
                             qPrintable(QString::number(step.beta, 'g', 17)));
                    ++positiveCosine;
                    if (kWristLower < step.teta3) {
                        // Tighter once the wrist is inside its limits.
                        QVERIFY2(-0.28 <= step.beta,
                                 qPrintable(QString::number(step.beta, 'g', 17)));
                    }
                }
                const double miss = std::hypot(step.errorR, step.errorZ);
                if (step.dr < 0) {
                    ++elbowBeyond;
                    closestBeyond = std::min(closestBeyond, miss);
                } else if (step.c < 0 && step.teta3 < kWristUpper) {
                    ++negativeCosine;
                    closestNegative = std::min(closestNegative, miss);
                }
            }
        }
    }
    QVERIFY(elbowBeyond > 1000);
    QVERIFY(negativeCosine > 1000);
    QVERIFY(positiveCosine > 1000);
    QVERIFY(wristBentTooFar > 1000);
    QVERIFY2(closestBeyond > 3.99, qPrintable(QString::number(closestBeyond)));
    QVERIFY2(closestNegative > 7.9, qPrintable(QString::number(closestNegative)));
}

// The product rejects a candidate as soon as atan(dz / dr) - teta1, a lower bound of the
// elbow angle, reaches the elbow's upper limit (-20 degrees). The bound is tight when
// forearm and hand are nearly stretched (c close to 1, beta close to 0), so these targets
// sit 18 from the elbow of one shoulder candidate, in directions that put the elbow
// angle within a few thousandths of a radian on either side of the limit.
void InverseSearchDifferentialTest::matchesAtTheElbowUpperLimit_data() {
    QTest::addColumn<int>("candidate");
    for (int k : {106, 140, 175, 210, 245}) {
        QTest::addRow("candidate %d", k) << k;
    }
}

void InverseSearchDifferentialTest::matchesAtTheElbowUpperLimit() {
    QFETCH(int, candidate);
    double teta1 = kFirstShoulder;
    for (int k = 1; k < candidate; ++k) {
        teta1 = teta1 - kShoulderStep;
    }
    const double ex = 12 * std::cos(teta1), ez = 12 * std::sin(teta1);
    int justInside = 0, justOutside = 0;
    for (int j = -1000; j <= 1000; ++j) {
        const double direction = teta1 + kElbowUpper + j * 2e-6;
        for (double reach : {18.0, 18.0 - 2e-6}) {
            const float x = float(ex + reach * std::cos(direction));
            const float z = float(ez + reach * std::sin(direction));
            std::vector<CandidateTrace> trace;
            stepByStepSearch(x, 0.0f, z, &trace);
            if (int(trace.size()) < candidate) {
                continue;  // accepted earlier
            }
            const CandidateTrace& step = trace[std::size_t(candidate - 1)];
            if (step.reached) {
                const double margin = kElbowUpper - step.teta2;
                justInside += step.accepted && margin < 1e-4 ? 1 : 0;
                justOutside += !step.accepted && margin <= 0 && margin > -1e-4 ? 1 : 0;
            }
            const QString d = difference(x, 0.0f, z);
            QVERIFY2(d.isEmpty(), qPrintable(d));
        }
    }
    // The targets really straddle the limit at this candidate.
    QVERIFY(justInside > 0);
    QVERIFY(justOutside > 0);
}

// Targets accepted at shoulder candidates whose cosine or sine the C library rounds
// differently from a correctly rounded one (the 11th and 170th): a candidate table
// worked out while compiling would break them. Also the worked examples of the search.
void InverseSearchDifferentialTest::matchesWhereTheCandidateTableMatters_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("z");
    QTest::addColumn<int>("candidate");
    QTest::newRow("11th candidate") << 9.0f << -8.0f << 14.0f << 11;
    QTest::newRow("11th candidate, scattered") << 11.2733707f << -2.28090787f << 16.6095009f << 11;
    QTest::newRow("170th candidate") << 15.0f << -8.0f << 0.0f << 170;
    QTest::newRow("170th candidate, behind") << -17.0f << 0.0f << 0.0f << 170;
    QTest::newRow("home (18, 0, 12)") << 18.0f << 0.0f << 12.0f << 106;
    QTest::newRow("(22.1, 0, 9.2)") << 22.1f << 0.0f << 9.2f << 178;
    QTest::newRow("(18, 0, 0)") << 18.0f << 0.0f << 0.0f << 179;
    QTest::newRow("(25, 0, 10)") << 25.0f << 0.0f << 10.0f << 231;
    QTest::newRow("(18, 18, 12)") << 18.0f << 18.0f << 12.0f << 245;
    QTest::newRow("(18, -5, 12)") << 18.0f << -5.0f << 12.0f << 118;
    QTest::newRow("(0, 0, 28)") << 0.0f << 0.0f << 28.0f << 15;
    QTest::newRow("(0, 0, 27), first candidate") << 0.0f << 0.0f << 27.0f << 1;
    QTest::newRow("(0, 0, 12), none of 262") << 0.0f << 0.0f << 12.0f << 0;
    QTest::newRow("(30, 0, 0), none of 262") << 30.0f << 0.0f << 0.0f << 0;
    QTest::newRow("(0, 0, -6), all 262 in reach") << 0.0f << 0.0f << -6.0f << 0;
}

void InverseSearchDifferentialTest::matchesWhereTheCandidateTableMatters() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, z);
    QFETCH(int, candidate);
    std::vector<CandidateTrace> trace;
    const Solution want = stepByStepSearch(x, y, z, &trace);
    QCOMPARE(want.candidate, candidate);
    // Without a solution every shoulder candidate has been tried.
    QCOMPARE(int(trace.size()), candidate == 0 ? cinematica::kShoulderCandidates : candidate);
    const QString d = difference(x, y, z);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

// The search's steps one candidate at a time, as the companion's explanation runs them
// over all 262: a candidate is accepted exactly when the plain search's check passes,
// with the same angles, and each test that rejects one names a check the plain search
// fails too. The first accepted is the search's answer, although the search itself
// tries only the candidates that can pass the test of c.
void InverseSearchDifferentialTest::eachCandidateAgreesWithThePlainCheck_data() {
    QTest::addColumn<Grid>("grid");
    QTest::newRow("half steps, plane y = 0") << Grid{-35, 0, -35, 0.5f, 141, 1, 141};
    QTest::newRow("half steps, plane z = 12, waist range") << Grid{0.5f, -17, 12, 0.5f, 70, 69, 1};
    QTest::newRow("eighth steps near the axis") << Grid{-1, 0, -30, 0.125f, 17, 1, 481};
}

void InverseSearchDifferentialTest::eachCandidateAgreesWithThePlainCheck() {
    QFETCH(Grid, grid);
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    std::map<Rejection, long> seen;
    const long total = long(grid.nx) * grid.ny * grid.nz;
    for (long n = 0; n < total; ++n) {
        const long i = n % grid.nx, j = (n / grid.nx) % grid.ny, k = n / (long(grid.nx) * grid.ny);
        const float x = float(double(grid.x0) + double(i) * grid.step);
        const float y = float(double(grid.y0) + double(j) * grid.step);
        const float z = float(double(grid.z0) + double(k) * grid.step);
        const SearchTarget target = prepareTarget(x, y, z);
        const std::vector<CandidateTrace> trace = traceEveryCandidate(x, y, z);
        if (target.rejection != Rejection::None) {
            QVERIFY(trace.empty());
            ++seen[target.rejection];
            continue;
        }
        QCOMPARE(int(trace.size()), cinematica::kShoulderCandidates);
        int firstAccepted = 0;
        for (const CandidateTrace& step : trace) {
            const CandidateOutcome got = examineCandidate(target, step.candidate);
            ++seen[got.rejection];
            bool agrees = bits(got.teta1) == bits(step.teta1) &&
                          (got.rejection == Rejection::None) == step.accepted &&
                          (got.rejection == Rejection::Reach) == !step.reached;
            switch (got.rejection) {
                case Rejection::None:
                    agrees = agrees && bits(got.teta2) == bits(step.teta2) &&
                             bits(got.teta3) == bits(step.teta3);
                    firstAccepted = firstAccepted == 0 ? step.candidate : firstAccepted;
                    break;
                case Rejection::ElbowBeyondTarget:
                    agrees = agrees && step.dr < 0;
                    break;
                case Rejection::WristBentBack:
                    agrees = agrees && step.c < 0;
                    break;
                case Rejection::WristLimits:
                    agrees = agrees && !(kWristLower < step.teta3 && step.teta3 < kWristUpper);
                    break;
                case Rejection::ElbowLimits:
                    agrees = agrees && !(kElbowLower < step.teta2 && step.teta2 < kElbowUpper);
                    break;
                case Rejection::Reach:
                    break;
                default:  // a target's test on a candidate
                    agrees = false;
                    break;
            }
            if (!agrees) {
                QFAIL(qPrintable(QStringLiteral("target (%1, %2, %3), candidate %4, test %5")
                                     .arg(double(x), 0, 'g', 9)
                                     .arg(double(y), 0, 'g', 9)
                                     .arg(double(z), 0, 'g', 9)
                                     .arg(step.candidate)
                                     .arg(int(got.rejection))));
            }
        }
        QCOMPARE(firstAccepted, BuscarSolucion(x, y, z).candidate);
    }
    // Every candidate's test is met somewhere on the grid.
    for (Rejection test :
         {Rejection::None, Rejection::Reach, Rejection::ElbowBeyondTarget, Rejection::WristBentBack,
          Rejection::WristLimits, Rejection::ElbowLimits}) {
        QVERIFY2(seen[test] > 0, qPrintable(QString::number(int(test))));
    }
}

// The target's own steps: the zero guards, the waist angle and its limits, as the
// search's answer shows them.
void InverseSearchDifferentialTest::targetStepsAgreeWithTheSearch() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QCOMPARE(prepareTarget(nan, 0, 12).rejection, Rejection::NotFinite);
    QCOMPARE(prepareTarget(18, std::numeric_limits<float>::infinity(), 12).rejection,
             Rejection::NotFinite);
    QCOMPARE(prepareTarget(18, 19, 12).rejection, Rejection::WaistLimits);
    QCOMPARE(prepareTarget(0, 5, 20).rejection, Rejection::WaistLimits);
    const SearchTarget ahead = prepareTarget(18, 0, 12);
    QCOMPARE(ahead.rejection, Rejection::None);
    QVERIFY(ahead.teta0 == 1e-20);
    QCOMPARE(ahead.r, 18.0);
    QCOMPARE(ahead.z, 12.0);
    const SearchTarget axis = prepareTarget(0, 0, 28);
    QCOMPARE(axis.rejection, Rejection::None);
    QCOMPARE(axis.teta0, BuscarSolucion(0, 0, 28).teta0);
    QVERIFY(axis.r > 0 && axis.r < 1e-19);
    const SearchTarget turned = prepareTarget(18, -5, 12);
    QCOMPARE(turned.teta0, BuscarSolucion(18, -5, 12).teta0);
    QCOMPARE(turned.r, std::sqrt(25.0 + 324.0));
}

QTEST_APPLESS_MAIN(InverseSearchDifferentialTest)
#include "InverseSearchDifferentialTest.moc"
