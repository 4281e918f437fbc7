#include <QTest>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Variables.h"

using cinematica::kPointCount;
using cinematica::Variables;

namespace {

struct ModelPoint {
    float x, y, z;
};

// The model with the gripper open, as the arm is drawn from it.
constexpr std::array<ModelPoint, kPointCount> kOpenModel = {{
    // link 1: bottom square, top square
    {1, 1, 0.3f},
    {1, -1, 0.3f},
    {-1, -1, 0.3f},
    {-1, 1, 0.3f},
    {1, 1, 11.7f},
    {1, -1, 11.7f},
    {-1, -1, 11.7f},
    {-1, 1, 11.7f},
    // link 2
    {1, 1, 0.3f},
    {1, -1, 0.3f},
    {-1, -1, 0.3f},
    {-1, 1, 0.3f},
    {1, 1, 9.7f},
    {1, -1, 9.7f},
    {-1, -1, 9.7f},
    {-1, 1, 9.7f},
    // link 3
    {1, 1, 0.3f},
    {1, -1, 0.3f},
    {-1, -1, 0.3f},
    {-1, 1, 0.3f},
    {1, 1, 7.7f},
    {1, -1, 7.7f},
    {-1, -1, 7.7f},
    {-1, 1, 7.7f},
    // finger 1: base, middle, tip
    {2, 0.5f, 0},
    {2, -0.5f, 0},
    {1, -0.5f, 0},
    {1, 0.5f, 0},
    {3, 0.5f, 3},
    {3, -0.5f, 3},
    {2, -0.5f, 3},
    {2, 0.5f, 3},
    {2, 0.5f, 5},
    {2, -0.5f, 5},
    {1, -0.5f, 5},
    {1, 0.5f, 5},
    // finger 2: base, middle, tip
    {-2, 0.5f, 0},
    {-2, -0.5f, 0},
    {-1, -0.5f, 0},
    {-1, 0.5f, 0},
    {-3, 0.5f, 3},
    {-3, -0.5f, 3},
    {-2, -0.5f, 3},
    {-2, 0.5f, 3},
    {-2, 0.5f, 5},
    {-2, -0.5f, 5},
    {-1, -0.5f, 5},
    {-1, 0.5f, 5},
}};

constexpr int kFinger1 = 24;
constexpr int kFinger2 = 36;

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Fails on the first model point whose bits differ from the open model, with the gripper
// fingers shifted by fingerShift (finger 1 by +fingerShift in x, finger 2 by -fingerShift).
void verifyModel(const Variables& v, float fingerShift) {
    for (int p = 0; p < kPointCount; ++p) {
        float x = kOpenModel[p].x;
        if (p >= kFinger2) {
            x -= fingerShift;
        } else if (p >= kFinger1) {
            x += fingerShift;
        }
        const bool same = sameBits(v.modeloX[p], x) && sameBits(v.modeloY[p], kOpenModel[p].y) &&
                          sameBits(v.modeloZ[p], kOpenModel[p].z);
        QVERIFY2(same, qPrintable(QStringLiteral("point %1 is (%2, %3, %4), expected (%5, %6, %7)")
                                      .arg(p)
                                      .arg(v.modeloX[p], 0, 'g', 9)
                                      .arg(v.modeloY[p], 0, 'g', 9)
                                      .arg(v.modeloZ[p], 0, 'g', 9)
                                      .arg(x, 0, 'g', 9)
                                      .arg(kOpenModel[p].y, 0, 'g', 9)
                                      .arg(kOpenModel[p].z, 0, 'g', 9)));
    }
}

// Marks everything IniciarModelo must not touch, and the model itself with values it must
// overwrite.
void fillWithMarkers(Variables& v) {
    const float junk = std::numeric_limits<float>::quiet_NaN();
    v.modeloX.fill(junk);
    v.modeloY.fill(-7.25f);
    v.modeloZ.fill(junk);
    v.puntoX.fill(1.5f);
    v.puntoY.fill(2.5f);
    v.puntoZ.fill(3.5f);
    v.grados = {10, 20, 30, 40};
    v.teta0 = 0.1f;
    v.teta1 = 0.2f;
    v.teta2 = 0.3f;
    v.teta3 = 0.4f;
}

void verifyMarkersUntouched(const Variables& v) {
    for (int p = 0; p < kPointCount; ++p) {
        QVERIFY(v.puntoX[p] == 1.5f && v.puntoY[p] == 2.5f && v.puntoZ[p] == 3.5f);
    }
    QVERIFY((v.grados == std::array<float, 4>{10, 20, 30, 40}));
    QVERIFY(v.teta0 == 0.1f && v.teta1 == 0.2f && v.teta2 == 0.3f && v.teta3 == 0.4f);
}

}  // namespace

// A pose in degrees, and in radians as the bit patterns of its floats.
using Degrees = std::array<float, 4>;
using RadianBits = std::array<std::uint32_t, 4>;

class VariablesTest : public QObject {
    Q_OBJECT
  private slots:
    void freshStateIsZero();
    void buildGivesOpenModel_data();
    void buildGivesOpenModel();
    void closingMovesFingersTogether();
    void togglesAlternate_data();
    void togglesAlternate();
    void manyTogglesNeverDrift();
    void poseConvertsJointByJoint_data();
    void poseConvertsJointByJoint();
};

void VariablesTest::freshStateIsZero() {
    const Variables v;
    for (int p = 0; p < kPointCount; ++p) {
        QVERIFY(v.modeloX[p] == 0 && v.modeloY[p] == 0 && v.modeloZ[p] == 0);
        QVERIFY(v.puntoX[p] == 0 && v.puntoY[p] == 0 && v.puntoZ[p] == 0);
    }
    QCOMPARE(v.pinzaAbierta, std::int16_t{0});
}

void VariablesTest::buildGivesOpenModel_data() {
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("togglesBefore");

    QTest::newRow("first build") << 0 << 0;
    QTest::newRow("flag open, no toggles") << -1 << 0;
    QTest::newRow("after one toggle (closed)") << -1 << 1;
    QTest::newRow("after two toggles") << -1 << 2;
    QTest::newRow("after three toggles") << -1 << 3;
    QTest::newRow("after toggles from a closed flag") << 0 << 5;
}

// Whatever the model held, a build writes the open model exactly and leaves the flag,
// the pose and the working copy alone.
void VariablesTest::buildGivesOpenModel() {
    QFETCH(int, flag);
    QFETCH(int, togglesBefore);

    Variables v;
    v.IniciarModelo();
    v.pinzaAbierta = static_cast<std::int16_t>(flag);
    for (int i = 0; i < togglesBefore; ++i) {
        v.AlternarPinza();
    }
    const std::int16_t flagBefore = v.pinzaAbierta;
    fillWithMarkers(v);

    v.IniciarModelo();

    verifyModel(v, 0);
    QCOMPARE(v.pinzaAbierta, flagBefore);
    verifyMarkersUntouched(v);
}

void VariablesTest::closingMovesFingersTogether() {
    Variables v;
    v.IniciarModelo();
    v.pinzaAbierta = -1;

    QCOMPARE(v.AlternarPinza(), std::string("Abrir Pinza"));
    QCOMPARE(v.pinzaAbierta, std::int16_t{0});
    verifyModel(v, -1);
    // The inner faces of the two bases meet on the centre line.
    QVERIFY(v.modeloX[26] == 0 && v.modeloY[26] == -0.5f && v.modeloZ[26] == 0);
    QVERIFY(v.modeloX[38] == 0 && v.modeloY[38] == -0.5f && v.modeloZ[38] == 0);

    QCOMPARE(v.AlternarPinza(), std::string("Cerrar Pinza"));
    QCOMPARE(v.pinzaAbierta, std::int16_t{-1});
    verifyModel(v, 0);
}

void VariablesTest::togglesAlternate_data() {
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("shifts");

    // After a start button: open model, flag -1.
    QTest::newRow("started") << -1
                             << QStringList{"Abrir Pinza", "Cerrar Pinza", "Abrir Pinza",
                                            "Cerrar Pinza"}
                             << QList<int>{-1, 0, -1, 0};
    // The direction follows the flag alone: a build without setting the flag opens the
    // fingers a further unit on the first toggle.
    QTest::newRow("flag left closed")
        << 0 << QStringList{"Cerrar Pinza", "Abrir Pinza", "Cerrar Pinza"} << QList<int>{1, 0, 1};
}

void VariablesTest::togglesAlternate() {
    QFETCH(int, flag);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, shifts);

    Variables v;
    v.IniciarModelo();
    v.pinzaAbierta = static_cast<std::int16_t>(flag);
    std::int16_t expectedFlag = v.pinzaAbierta;
    for (int i = 0; i < captions.size(); ++i) {
        expectedFlag = static_cast<std::int16_t>(~expectedFlag);
        QCOMPARE(QString::fromStdString(v.AlternarPinza()), captions[i]);
        QCOMPARE(v.pinzaAbierta, expectedFlag);
        verifyModel(v, static_cast<float>(shifts[i]));
    }
}

void VariablesTest::manyTogglesNeverDrift() {
    Variables v;
    v.IniciarModelo();
    v.pinzaAbierta = -1;
    for (int i = 0; i < 10000; ++i) {
        v.AlternarPinza();
    }
    QCOMPARE(v.pinzaAbierta, std::int16_t{-1});
    verifyModel(v, 0);
}

void VariablesTest::poseConvertsJointByJoint_data() {
    QTest::addColumn<Degrees>("grados");
    // Radians as float bit patterns: degrees * 3.1416 / 180 in double, then rounded.
    QTest::addColumn<RadianBits>("radianBits");

    // The rows after home give each joint its own angle, so that a joint converted into
    // another's place shows; -20 and -34.5 also tell double from float arithmetic.
    QTest::newRow("home") << Degrees{0, 90, -90, 0}
                          << RadianBits{0x00000000, 0x3fc90ff9, 0xbfc90ff9, 0x00000000};
    QTest::newRow("every joint its own")
        << Degrees{-45, 120, -20, 50} << RadianBits{0xbf490ff9, 0x40060aa6, 0xbeb2b8de, 0x3f5f6715};
    QTest::newRow("fractions") << Degrees{0.5f, 45.25f, -99.75f, -34.5f}
                               << RadianBits{0x3c0efa4b, 0x3f4a2dee, 0xbfded81b, 0xbf1a25d9};
}

void VariablesTest::poseConvertsJointByJoint() {
    QFETCH(Degrees, grados);
    QFETCH(RadianBits, radianBits);

    Variables v;
    v.grados = grados;
    v.convertPoseToRadians();
    const std::array<float, 4> teta = {v.teta0, v.teta1, v.teta2, v.teta3};
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(std::bit_cast<std::uint32_t>(teta[i]), radianBits[i]);
    }
    // The degrees stay as they were.
    QVERIFY(v.grados == grados);
}

QTEST_APPLESS_MAIN(VariablesTest)
#include "VariablesTest.moc"
