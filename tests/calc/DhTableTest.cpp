// The Denavit-Hartenberg table is the arm the model computes: the product of its
// transforms puts the elbow, the wrist and the gripper base where forward kinematics
// does, within float rounding, over the bars' ranges and beyond them.

#include <QTest>

#include <cmath>

#include "AngleConversion.h"
#include "DhTable.h"
#include "ForwardKinematics.h"

namespace {

// The model rounds each point to a float three times on its way out along the chain,
// each time by at most half a unit in the last place of values below 32 (2^-20), and
// the float sums of the elevations move the angles by as little: a few millionths.
constexpr double kFloatRounding = 1e-5;

}  // namespace

class DhTableTest : public QObject {
    Q_OBJECT
  private slots:
    void productOfTransformsIsForwardKinematics_data();
    void productOfTransformsIsForwardKinematics();
    void tableShowsEveryJoint();
};

void DhTableTest::productOfTransformsIsForwardKinematics_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("margin");
    // Every 5 degrees over the bars, and every 15 over a wider range that takes in
    // links pointing down and back.
    QTest::newRow("bars, 5 degrees") << 5 << 0;
    QTest::newRow("beyond the bars, 15 degrees") << 15 << 60;
}

void DhTableTest::productOfTransformsIsForwardKinematics() {
    QFETCH(int, step);
    QFETCH(int, margin);
    const auto& joints = cinematica::kDhJoints;
    int poses = 0;
    double worst = 0;
    for (int w = joints[0].range.lowest - margin; w <= joints[0].range.highest + margin;
         w += step) {
        for (int s = joints[1].range.lowest - margin; s <= joints[1].range.highest + margin;
             s += step) {
            for (int e = joints[2].range.lowest - margin; e <= joints[2].range.highest + margin;
                 e += step) {
                for (int r = joints[3].range.lowest - margin; r <= joints[3].range.highest + margin;
                     r += step) {
                    const float t0 = cinematica::degreesToRadians(w);
                    const float t1 = cinematica::degreesToRadians(s);
                    const float t2 = cinematica::degreesToRadians(e);
                    const float t3 = cinematica::degreesToRadians(r);
                    const cinematica::JointPositions j =
                        cinematica::CalcularArticulaciones(t0, t1, t2, t3);
                    const cinematica::DhPoints dh = cinematica::dhChain(t0, t1, t2, t3);
                    const double model[9] = {j.Ex, j.Ey, j.Ez, j.Wx, j.Wy, j.Wz, j.Tx, j.Ty, j.Tz};
                    const double chain[9] = {
                        dh.elbow[0],       dh.elbow[1],       dh.elbow[2],
                        dh.wrist[0],       dh.wrist[1],       dh.wrist[2],
                        dh.gripperBase[0], dh.gripperBase[1], dh.gripperBase[2]};
                    for (int k = 0; k < 9; ++k) {
                        const double off = std::fabs(model[k] - chain[k]);
                        worst = std::max(worst, off);
                        if (off > kFloatRounding) {
                            QFAIL(qPrintable(QString("pose %1 %2 %3 %4, coordinate %5: model %6, "
                                                     "DH %7")
                                                 .arg(w)
                                                 .arg(s)
                                                 .arg(e)
                                                 .arg(r)
                                                 .arg(k)
                                                 .arg(model[k], 0, 'g', 9)
                                                 .arg(chain[k], 0, 'g', 9)));
                        }
                    }
                    ++poses;
                }
            }
        }
    }
    QVERIFY(poses > 1000);
    qInfo("%d poses, at most %.3g apart", poses, worst);
}

void DhTableTest::tableShowsEveryJoint() {
    const std::string text =
        cinematica::explainDh().render(cinematica::TextDocument::Format::Markdown);
    const QString table = QString::fromStdString(text);
    QVERIFY(table.contains("| 1 cintura | 90° − cintura | 0 | 0 | 90° | -45° a 45° |"));
    QVERIFY(table.contains("| 2 hombro | hombro | 0 | 12 | 0° | 45° a 120° |"));
    QVERIFY(table.contains("| 3 codo | codo | 0 | 10 | 0° | -100° a -20° |"));
    QVERIFY(table.contains("| 4 muñeca | muñeca | 0 | 8 | 0° | -35° a 50° |"));
}

QTEST_APPLESS_MAIN(DhTableTest)
#include "DhTableTest.moc"
