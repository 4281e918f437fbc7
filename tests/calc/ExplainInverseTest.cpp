// The inverse search explained and every solution listed: each candidate is reported
// once, in the scan's order; the ones marked accepted are those the plain step-by-step
// search accepts; the first is the search's answer; inversa --todas gives exactly those
// poses, to the bit; without a solution the nearest target of the bars with one is the
// nearest there is.

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>

#include "AngleConversion.h"
#include "CalculatorRun.h"
#include "ExplainInverse.h"
#include "InverseSearch.h"
#include "NumberReadBack.h"
#include "ReferenceSearch.h"

namespace {

// The tests match this plain text by its wording and its indent of three spaces, so a change in
// either has to be made in their patterns too.
QString explained(float x, float y, float z) {
    return QString::fromStdString(
        cinematica::explainInverse(x, y, z).render(cinematica::TextDocument::Format::Text));
}

// Keeps the candidate numbers in the order of the trace. The caller compares whole lists, so order
// and repeats matter as well as which numbers are there.
QList<int> acceptedByReference(float x, float y, float z) {
    QList<int> accepted;
    for (const auto& trace : cinematica::reference::traceEveryCandidate(x, y, z)) {
        if (trace.accepted) {
            accepted << trace.candidate;
        }
    }
    return accepted;
}

}  // namespace

class ExplainInverseTest : public QObject {
    Q_OBJECT
  private slots:
    void reportsEveryCandidateOnce_data();
    void reportsEveryCandidateOnce();
    void nearestWithASolution_data();
    void nearestWithASolution();
    void todasListsEveryAcceptedPose();
};

void ExplainInverseTest::reportsEveryCandidateOnce_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("z");
    QTest::newRow("home target") << 18.0f << 0.0f << 12.0f;
    QTest::newRow("start of the screen") << 22.1f << 0.0f << 9.2f;
    // With x equal to y the target lies at exactly 45° around the vertical axis; the last row, 18
    // and 19, lies at about 46.5°.
    QTest::newRow("diagonal") << 18.0f << 18.0f << 12.0f;
    QTest::newRow("negative y") << 18.0f << -5.0f << 12.0f;
    QTest::newRow("on the axis, high") << 0.0f << 0.0f << 28.0f;
    QTest::newRow("first candidate") << 0.0f << 0.0f << 27.0f;
    QTest::newRow("behind") << -18.0f << 0.0f << 12.0f;
    QTest::newRow("on the axis, low") << 0.0f << 0.0f << 12.0f;
    QTest::newRow("too far") << 30.0f << 0.0f << 0.0f;
    QTest::newRow("below") << 20.0f << 0.0f << -10.0f;
    QTest::newRow("beyond the waist") << 18.0f << 19.0f << 12.0f;
}

void ExplainInverseTest::reportsEveryCandidateOnce() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, z);
    const QString text = explained(x, y, z);
    const cinematica::Solution answer = cinematica::BuscarSolucion(x, y, z);
    const QList<int> reference = acceptedByReference(x, y, z);

    // Matches one line of the report, which covers one candidate or a run of them. Groups 3 and 4
    // are the first and last candidate, group 5 the outcome. The multiline option lets ^ and $
    // match at each line; without it they would match only at the ends of the whole text.
    const QRegularExpression run(
        "^   hombro (\\S+)°(?: a (\\S+)°)? \\(candidatos? (\\d+)(?: a (\\d+))?\\): (.*)$",
        QRegularExpression::MultilineOption);
    // The candidate the next line has to start with. After a line for candidates 5 to 9 it is 10,
    // so a gap, an overlap or a line out of order fails the comparison in the loop.
    int next = 1;
    QList<int> accepted;
    int first = 0;
    for (auto it = run.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int from = m.captured(3).toInt();
        // A line for a single candidate has no second number, so the run ends where it starts.
        const int to = m.captured(4).isEmpty() ? from : m.captured(4).toInt();
        QCOMPARE(from, next);
        QVERIFY(to >= from);
        next = to + 1;
        // The colon marks the one line with the search's answer. Other accepted candidates have
        // the same words without it, and the wider test below takes in both.
        if (m.captured(5).startsWith("se acepta:")) {
            QCOMPARE(from, to);  // the screen's answer stands alone
            first = from;
        }
        if (m.captured(5).startsWith("se acepta")) {
            // Accepted runs are spread out into single numbers, to be comparable with the
            // reference's list.
            for (int c = from; c <= to; ++c) {
                accepted << c;
            }
        }
    }
    // Beyond the waist's limits no candidate is tried; otherwise all 262 are reported.
    QCOMPARE(next,
             text.contains("no se prueba ningún hombro") ? 1 : cinematica::kShoulderCandidates + 1);
    QCOMPARE(accepted, reference);
    // With no accepted line this is still 0, so the search has to report candidate 0 when it finds
    // nothing.
    QCOMPARE(first, answer.candidate);
    QCOMPARE(text.contains(QString(answer.verdict()) + ": el primer candidato aceptado"),
             answer.found);
    if (answer.found) {
        // The search holds radians; the text shows degrees with two decimals, so the same
        // conversion and rounding are applied here.
        const QString line =
            QString("   candidato %1: cintura %2°, hombro %3°, codo %4°, muñeca %5°")
                .arg(answer.candidate)
                .arg(answer.teta0 * 180 / cinematica::kPi, 0, 'f', 2)
                .arg(answer.teta1 * 180 / cinematica::kPi, 0, 'f', 2)
                .arg(answer.teta2 * 180 / cinematica::kPi, 0, 'f', 2)
                .arg(answer.teta3 * 180 / cinematica::kPi, 0, 'f', 2);
        // The newline makes sure that nothing follows the last angle on that line.
        QVERIFY2(text.contains(line + "\n"), qPrintable(text));
    } else {
        QVERIFY(text.contains(QRegularExpression("\\n\\d\\. NO hay solución\\n")));
    }
}

void ExplainInverseTest::nearestWithASolution_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("z");
    QTest::addColumn<QString>("why");
    QTest::newRow("too far") << 30.0f << 0.0f << 0.0f << "Está demasiado lejos";
    QTest::newRow("beyond the waist")
        << 18.0f << 19.0f << 12.0f << "queda fuera del giro de la cintura";
    QTest::newRow("on the axis") << 0.0f << 0.0f << 12.0f << "Está al alcance del brazo, pero";
    // Outside the grid searched below on all three axes, and with a fraction in x, so the distance
    // is not measured from a grid point.
    QTest::newRow("far off the bars") << 40.5f << -35.0f << 31.0f << "Está demasiado lejos";
}

void ExplainInverseTest::nearestWithASolution() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, z);
    QFETCH(QString, why);
    const QString text = explained(x, y, z);
    QVERIFY2(text.contains(why), qPrintable(text));
    // The nearest, found here by trying every target of the bars.
    double best = std::numeric_limits<double>::infinity();
    // 61 heights by 31 by 61 positions make 115351 searches for each row of the data.
    for (int gz = -30; gz <= 30; ++gz) {
        for (int gx = 0; gx <= 30; ++gx) {
            for (int gy = -30; gy <= 30; ++gy) {
                if (!cinematica::BuscarSolucion(static_cast<float>(gx), static_cast<float>(gy),
                                                static_cast<float>(gz))
                         .found) {
                    continue;
                }
                // Starting from infinity, the first target with a solution replaces the initial
                // value. If none had one, the comparison with the text's distance would fail.
                best = std::min(best, std::hypot(gx - double(x), gy - double(y), gz - double(z)));
            }
        }
    }
    const QRegularExpression nearest(
        "tiene solución es x = (-?\\d+), y = (-?\\d+), z = (-?\\d+), "
        "a (\\S+) de este\\.");
    const QRegularExpressionMatch m = nearest.match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    const int nx = m.captured(1).toInt(), ny = m.captured(2).toInt(), nz = m.captured(3).toInt();
    // The distance alone would not do: a target without a solution can lie just as far away.
    QVERIFY(cinematica::BuscarSolucion(static_cast<float>(nx), static_cast<float>(ny),
                                       static_cast<float>(nz))
                .found);
    // Distances are compared, not points, because the nearest may not be unique: seen from y = 0,
    // targets at y = 3 and y = -3 with the same x and z are equally far.
    QCOMPARE(std::hypot(nx - double(x), ny - double(y), nz - double(z)), best);
    QCOMPARE(m.captured(4), QString::number(best, 'f', 2));
}

void ExplainInverseTest::todasListsEveryAcceptedPose() {
    // Targets over the bars and beyond, in steps that fall on and between whole numbers.
    QString input;
    QList<std::array<float, 3>> targets;
    // The steps 3.25 and 5.5 are exact in binary, so the sums do not drift and 33 is reached on
    // each axis: 13 values each, 2197 targets. The numbers are short enough to be printed in full
    // in the input.
    for (float x = -6; x <= 33; x += 3.25f) {
        for (float y = -33; y <= 33; y += 5.5f) {
            for (float z = -33; z <= 33; z += 5.5f) {
                targets.append({x, y, z});
                input += QString("%1 %2 %3\n").arg(x).arg(y).arg(z);
            }
        }
    }
    const Run every = runCalculator({"inversa", "--tsv", "--todas"}, input);
    const Run first = runCalculator({"inversa", "--tsv"}, input);
    QCOMPARE(every.code, 0);
    QCOMPARE(every.err, QString());
    QStringList rows = every.out.split('\n', Qt::SkipEmptyParts);
    const QStringList answers = first.out.split('\n', Qt::SkipEmptyParts);
    // Without --todas there is one row per target, which is what lets answers[t] stand for
    // targets[t] below.
    QCOMPARE(answers.size(), targets.size());
    // The next row of the long output still to be checked. It moves separately from the target,
    // since one target can take many rows.
    qsizetype at = 0;
    int solutions = 0;
    for (qsizetype t = 0; t < targets.size(); ++t) {
        const auto [x, y, z] = targets[t];
        const auto trace = cinematica::reference::traceEveryCandidate(x, y, z);
        // The screen's answer comes first, as inversa gives it.
        QCOMPARE(rows.value(at), answers[t]);
        bool any = false;
        for (const auto& c : trace) {
            if (!c.accepted) {
                continue;
            }
            any = true;
            ++solutions;
            const QStringList cells = rows.value(at++).split('\t');
            // A row past the end reads as an empty string, which splits into one cell. This check
            // then stops the test before the cells are indexed.
            QCOMPARE(cells.size(), 9);
            QCOMPARE(cells[4].toInt(), c.candidate);
            QCOMPARE(readBack<double>(cells[6]), c.teta1);
            QCOMPARE(readBack<double>(cells[7]), c.teta2);
            QCOMPARE(readBack<double>(cells[8]), c.teta3);
        }
        if (!any) {
            // A target with no accepted candidate still takes one row, ending in the verdict and
            // candidate 0.
            QVERIFY(rows.value(at++).endsWith("\tNO hay solución\t0"));
        }
    }
    // Rows left over would mean poses that the reference does not accept.
    QCOMPARE(at, rows.size());
    // Guards against a run that passes because hardly any pose was compared.
    QVERIFY(solutions > 1000);
}

QTEST_APPLESS_MAIN(ExplainInverseTest)
#include "ExplainInverseTest.moc"
