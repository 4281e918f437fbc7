// The worked forward kinematics: every number it shows is the model's own, the angles to
// the bit, the points as `directa` rounds them, the readouts as the forward screen shows
// them; the Markdown holds the same working as the plain text.

#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

#include <bit>
#include <cmath>
#include <string>

#include "AngleConversion.h"
#include "ExplainForward.h"
#include "ForwardKinematics.h"
#include "NumberReadBack.h"

using cinematica::TextDocument;

namespace {

QString explained(float a, float b, float c, float d,
                  TextDocument::Format format = TextDocument::Format::Text) {
    return QString::fromStdString(cinematica::explainForward(a, b, c, d).render(format));
}

// The number after the last "=" of the line that starts with the label (after the
// indent); fails the test when there is no such line.
QString resultOf(const QString& text, const QString& label) {
    for (const QString& line : text.split('\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(label + " ") || trimmed.startsWith(label + "=")) {
            return trimmed.section('=', -1).trimmed();
        }
    }
    QTest::qFail(qPrintable("no line " + label), __FILE__, __LINE__);
    return {};
}

}  // namespace

class ExplainForwardTest : public QObject {
    Q_OBJECT
  private slots:
    void numbersAreTheModels_data();
    void numbersAreTheModels();
    void readoutsAsTheScreenShowsThem_data();
    void readoutsAsTheScreenShowsThem();
    void inverseNamingIsTheOtherWayRound();
    void markdownHoldsTheSameWorking();
    void htmlHoldsTheSameWorking();
};

void ExplainForwardTest::numbersAreTheModels_data() {
    QTest::addColumn<float>("cintura");
    QTest::addColumn<float>("hombro");
    QTest::addColumn<float>("codo");
    QTest::addColumn<float>("muneca");
    QTest::newRow("home") << 0.0f << 90.0f << -90.0f << 0.0f;
    QTest::newRow("all zero") << 0.0f << 0.0f << 0.0f << 0.0f;
    QTest::newRow("worksheet") << 30.0f << 60.0f << -45.0f << 20.0f;
    QTest::newRow("bars' corner") << 45.0f << 45.0f << -20.0f << -35.0f;
    QTest::newRow("negative waist") << -45.0f << 120.0f << -100.0f << 50.0f;
    QTest::newRow("below the floor") << 0.0f << 45.0f << -135.0f << 0.0f;
    QTest::newRow("decimals") << 12.5f << 77.25f << -33.3f << 7.7f;
}

void ExplainForwardTest::numbersAreTheModels() {
    QFETCH(float, cintura);
    QFETCH(float, hombro);
    QFETCH(float, codo);
    QFETCH(float, muneca);
    const QString text = explained(cintura, hombro, codo, muneca);

    // The radians as the screens hold them, every bit.
    const float tet[4] = {cinematica::degreesToRadians(cintura),
                          cinematica::degreesToRadians(hombro), cinematica::degreesToRadians(codo),
                          cinematica::degreesToRadians(muneca)};
    const char* names[4] = {"θ0", "θ1", "θ2", "θ3"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(std::bit_cast<std::uint32_t>(readBack<float>(resultOf(text, names[i]))),
                 std::bit_cast<std::uint32_t>(tet[i]));
    }
    // The elevations are float sums, in this order.
    const float phi2 = tet[1] + tet[2];
    QCOMPARE(std::bit_cast<std::uint32_t>(readBack<float>(resultOf(text, "φ2"))),
             std::bit_cast<std::uint32_t>(phi2));
    QCOMPARE(std::bit_cast<std::uint32_t>(readBack<float>(resultOf(text, "φ3"))),
             std::bit_cast<std::uint32_t>(phi2 + tet[3]));

    // The points, rounded to four decimals: within half a unit of the fourth of the
    // model's float (and a little for the float's own rounding to decimal).
    const cinematica::JointPositions j =
        cinematica::CalcularArticulaciones(tet[0], tet[1], tet[2], tet[3]);
    const std::pair<const char*, float> points[] = {{"Ex", j.Ex}, {"Ey", j.Ey}, {"Ez", j.Ez},
                                                    {"Wx", j.Wx}, {"Wy", j.Wy}, {"Wz", j.Wz},
                                                    {"Tx", j.Tx}, {"Ty", j.Ty}, {"Tz", j.Tz}};
    for (const auto& [name, value] : points) {
        const double shown = readBack<double>(resultOf(text, name));
        QVERIFY2(std::fabs(shown - value) <= 0.00005 + 1e-9,
                 qPrintable(QString("%1 shows %2 for %3").arg(name).arg(shown).arg(value)));
        QVERIFY2(std::fabs(shown * 1e4 - std::round(shown * 1e4)) < 1e-6,
                 qPrintable(QString("%1 has more than four decimals").arg(name)));
    }
}

void ExplainForwardTest::readoutsAsTheScreenShowsThem_data() {
    // The forward screen's readouts for these poses, as its x, y and z boxes show them.
    QTest::addColumn<QList<float>>("pose");
    QTest::addColumn<QString>("readout");
    QTest::newRow("home") << QList<float>{0, 90, -90, 0} << "x = 0, y = 18, z = 12";
    QTest::newRow("worksheet") << QList<float>{30, 60, -45, 20} << "x = 11.1, y = 19.2, z = 17.6";
    QTest::newRow("negative waist")
        << QList<float>{-45, 120, -100, 50} << "x = -4.3, y = 4.3, z = 21.3";
    QTest::newRow("below the floor") << QList<float>{0, 45, -135, 0} << "x = 0, y = 8.5, z = -9.5";
    QTest::newRow("bars' corner") << QList<float>{45, 45, -20, -35} << "x = 18, y = 18, z = 11.3";
}

void ExplainForwardTest::readoutsAsTheScreenShowsThem() {
    QFETCH(QList<float>, pose);
    QFETCH(QString, readout);
    const QStringList lines = explained(pose[0], pose[1], pose[2], pose[3]).split('\n');
    const qsizetype heading =
        lines.indexOf(QRegularExpression("^\\d+\\. Lo que muestra la pantalla.*"));
    QVERIFY(heading >= 0);
    QCOMPARE(lines.value(heading + 1).trimmed(), readout);
}

void ExplainForwardTest::inverseNamingIsTheOtherWayRound() {
    // What the inverse screen would call the same point: its x is the forward y.
    const QString text = explained(30, 60, -45, 20);
    QVERIFY2(text.contains("para ella este punto es x = 19.2, y = 11.1, z = 17.6"),
             qPrintable(text));
}

void ExplainForwardTest::markdownHoldsTheSameWorking() {
    const QString text = explained(30, 60, -45, 20);
    const QString markdown = explained(30, 60, -45, 20, TextDocument::Format::Markdown);
    QStringList working, items;
    for (const QString& line : text.split('\n')) {
        if (line.startsWith("   ")) {
            working << line.trimmed();
        }
    }
    qsizetype headings = 0;
    for (const QString& line : markdown.split('\n')) {
        if (line.startsWith("- ")) {
            items << line.mid(2);
        }
        headings += line.startsWith("## ") ? 1 : 0;
    }
    QCOMPARE(items, working);
    QCOMPARE(headings, 7);
    QVERIFY(markdown.startsWith(
        "# Cinemática directa: cintura 30°, hombro 60°, codo -45°, muñeca 20°\n"));
}

void ExplainForwardTest::htmlHoldsTheSameWorking() {
    // A page any reader takes: well-formed, its list items the working, its headings the
    // steps, with the text's own characters (no markup leaks in or out).
    const QString text = explained(-45, 120, -100, 50);
    const QString page = explained(-45, 120, -100, 50, TextDocument::Format::Html);
    QStringList working;
    for (const QString& line : text.split('\n')) {
        if (line.startsWith("   ")) {
            working << line.trimmed();
        }
    }
    QXmlStreamReader xml(page);
    QStringList items;
    int headings = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QStringLiteral("li")) {
                items << xml.readElementText();
            } else if (xml.name() == QStringLiteral("h2")) {
                ++headings;
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(items, working);
    QCOMPARE(headings, 7);
}

QTEST_APPLESS_MAIN(ExplainForwardTest)
#include "ExplainForwardTest.moc"
