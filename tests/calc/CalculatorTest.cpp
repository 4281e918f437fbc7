/*
 * Tests the calculator behind cinematica-calc in three ways: what it answers or complains about
 * for a command line, how it copes with streams that are huge, fail or carry an odd locale, and
 * how the built program behaves as a process. Table-driven tests take their rows from the _data
 * method of the same name. runCalculator gives back the exit code, output and error output of one
 * run, and numbers from --tsv rows are read back and compared with the kinematics functions called
 * directly. The process tests need a Unix system with /bin/sh and /dev/full.
 */
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "AngleConversion.h"
#include "Calculator.h"
#include "CalculatorRun.h"
#include "FailingBuffer.h"
#include "FieldReader.h"
#include "ForwardKinematics.h"
#include "InverseSearch.h"

using cinematica::Calculator;

namespace {

// Reads a number the way the companion writes it; fails the test on anything else.
template <typename Number>
Number readBack(const QString& text) {
    // from_chars ignores the locale and takes neither a leading space nor a plus sign, so a number
    // written in such a form is caught here.
    const std::string s = text.toStdString();
    Number value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Both checks are needed: for "1.5x" from_chars reports no error, and the end pointer alone
    // shows that an x is left over. By default qFail records the failure and lets the function go
    // on, which then returns 0 or the part that was read.
    if (error != std::errc() || end != s.data() + s.size()) {
        QTest::qFail(qPrintable("not a number: " + text), __FILE__, __LINE__);
    }
    return value;
}

QStringList lines(const QString& text) {
    // split leaves an empty piece after a final newline: "a\nb\n" gives a, b and an empty text.
    // Just that one is dropped, so a blank line in the middle still counts, and an empty output
    // gives no lines at all.
    QStringList result = text.split('\n');
    if (!result.isEmpty() && result.last().isEmpty()) {
        result.removeLast();
    }
    return result;
}

// A number format with a decimal comma and a grouping after every digit: any output that
// went through the streams' number formatting would show it.
class CommaNumpunct : public std::numpunct<char> {
  protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The bytes of a grouping are sizes, not digit characters: \1 is a group of one digit, so 1234
    // would come out as 1.2.3.4.
    std::string do_grouping() const override { return "\1"; }
};

// Runs the built program on the input and waits for it to end on its own.
bool runProgram(QProcess& process, const QStringList& args, const QString& input) {
    // The macro has to expand to a string literal, since QStringLiteral takes nothing else.
    process.start(QStringLiteral(CINEMATICA_CALC_PATH), args);
    if (!process.waitForStarted()) {
        return false;
    }
    process.write(input.toUtf8());
    // This is the program's end of input. Without it a --tsv run would wait for more lines until
    // the time below is over.
    process.closeWriteChannel();
    // False stands both for a run still going after 30 seconds and for one ended by a signal, so
    // exitCode() has a meaning only after true.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
}

}  // namespace

class CalculatorTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs the private slots in the order declared here, not in that of the definitions
    // below. A slot with _data at its end is not a test: it fills the table for the slot of the
    // same name, which then runs once per row. QFETCH finds a column by its name and type, so both
    // have to match the addColumn call.
    void directa_data();
    void directa();
    void inversa_data();
    void inversa();
    void inversaTsv();
    void directaTsv();
    void badInput_data();
    void badInput();
    void tsvAnswersTheGoodLines();
    void usage_data();
    void usage();
    void numberTextsReadAlike_data();
    void numberTextsReadAlike();
    void heightsReadAsNumbers_data();
    void heightsReadAsNumbers();
    void outputIgnoresTheLocale();
    void optionErrors_data();
    void optionErrors();
    void rawBytesQuoted_data();
    void rawBytesQuoted();
    void longLines();
    void longLineMemory();
    void failingOutputStopsAtOnce_data();
    void failingOutputStopsAtOnce();
    void executable_data();
    void executable();
    void fullOutput_data();
    void fullOutput();
    void progressOnATerminal();
    void readerGone_data();
    void readerGone();
};

void CalculatorTest::directa_data() {
    QTest::addColumn<QStringList>("pose");
    QTest::addColumn<QString>("expected");

    // The pose is waist, shoulder, elbow and wrist in degrees. Here the first link stands upright
    // and the other two lie level, so lengths of 12, 10 and 8 end 12 up and 10 + 8 = 18 out, along
    // y for waist 0.
    QTest::newRow("home") << QStringList{"0", "90", "-90", "0"}
                          << "Codo:             (0, 0, 12)\n"
                             "Muñeca:           (0, 10, 12)\n"
                             "Base de la pinza: (0, 18, 12)\n"
                             "Inclinación:      0, -1.5708, -1.5708\n";
    // The tilts add up from the vertical: 45 - 90 = -45 degrees, then -45 - 20 = -65, then -65 -
    // 35 = -100, which is -1.74534 radians. Past -90 the hand points down, so the base ends lower
    // than the wrist, at 11.3223 against 12.7115.
    QTest::newRow("hand below horizontal") << QStringList{"45", "45", "-20", "-35"}
                                           << "Codo:             (6, 6, 8.4853)\n"
                                              "Muñeca:           (12.4086, 12.4085, 12.7115)\n"
                                              "Base de la pinza: (17.9795, 17.9794, 11.3223)\n"
                                              "Inclinación:      -0.7854, -1.13446, -1.74534\n";
    // A shoulder at 120 leans back over the axis: 12 cos 120 is -6, so with the waist at -45 the
    // elbow lands at x = -6 sin(-45) = 4.2427 and y = -6 cos(-45) = -4.2427.
    QTest::newRow("negative waist") << QStringList{"-45", "120", "-100", "50"}
                                    << "Codo:             (4.2427, -4.2427, 10.3923)\n"
                                       "Muñeca:           (-2.402, 2.4019, 13.8125)\n"
                                       "Base de la pinza: (-4.3367, 4.3367, 21.33)\n"
                                       "Inclinación:      -0.5236, -1.22173, -0.34906\n";
}

void CalculatorTest::directa() {
    QFETCH(QStringList, pose);
    QFETCH(QString, expected);
    const Run run = runCalculator(QStringList{"directa"} + pose);
    QCOMPARE(run.code, 0);
    // The whole text is compared, so the spacing, the rounding and the missing trailing zeros (12,
    // not 12.0000) are part of what the calculator must keep.
    QCOMPARE(run.out, expected);
    QCOMPARE(run.err, QString());
}

void CalculatorTest::inversa_data() {
    QTest::addColumn<QStringList>("target");
    QTest::addColumn<QString>("expected");

    // Several poses reach one point: this answer is not the 90, -90, 0 of the home pose, though
    // both end 18 out and 12 up. The row therefore fixes which candidate the search settles on,
    // not just that it finds one. Waist 0 points along x here, while directa puts it along y.
    QTest::newRow("home") << QStringList{"18", "0", "12"}
                          << "SI hay solución\n"
                             "Candidato: 106 de 262\n"
                             "Cintura:   0.00\n"
                             "Hombro:    89.92\n"
                             "Codo:      -87.71\n"
                             "Muñeca:    -4.98\n";
    QTest::newRow("decimals") << QStringList{"22.1", "0", "9.2"}
                              << "SI hay solución\n"
                                 "Candidato: 178 de 262\n"
                                 "Cintura:   0.00\n"
                                 "Hombro:    69.29\n"
                                 "Codo:      -72.88\n"
                                 "Muñeca:    -6.49\n";
    // The waist turns towards the target: atan(-5 / 18) is -15.52 degrees.
    QTest::newRow("to the right") << QStringList{"18", "-5", "12"}
                                  << "SI hay solución\n"
                                     "Candidato: 118 de 262\n"
                                     "Cintura:   -15.52\n"
                                     "Hombro:    86.48\n"
                                     "Codo:      -82.41\n"
                                     "Muñeca:    -8.99\n";
    // The target stands on the vertical axis, where x and y give no direction for the waist; 45.00
    // is the answer expected for that case.
    QTest::newRow("first candidate") << QStringList{"0", "0", "27"}
                                     << "SI hay solución\n"
                                        "Candidato: 1 de 262\n"
                                        "Cintura:   45.00\n"
                                        "Hombro:    120.00\n"
                                        "Codo:      -39.88\n"
                                        "Muñeca:    -22.50\n";
    // No solution is an answer, not an error.
    QTest::newRow("outside the waist") << QStringList{"18", "19", "12"} << "NO hay solución\n";
    // 30 is the length of the whole arm, 12 + 10 + 8. Even the fully stretched arm is expected to
    // count as no solution here.
    QTest::newRow("out of reach") << QStringList{"30", "0", "0"} << "NO hay solución\n";
}

void CalculatorTest::inversa() {
    QFETCH(QStringList, target);
    QFETCH(QString, expected);
    const Run run = runCalculator(QStringList{"inversa"} + target);
    QCOMPARE(run.code, 0);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.err, QString());
}

// Every field of a line carries the search's own bits: the angles read back exactly.
void CalculatorTest::inversaTsv() {
    // The second line mixes leading spaces, a tab, runs of spaces and a carriage return before the
    // newline, and still has to be read as three fields.
    const Run run = runCalculator({"inversa", "--tsv"}, "18 0 12\n  22.1\t0   9.2  \r\n18 19 12\n");
    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    const QStringList rows = lines(run.out);
    QCOMPARE(rows.size(), 3);

    // Kept as floats because the comparisons below are exact and read floats back: the float
    // nearest to 22.1 is not the double nearest to it.
    const float targets[3][3] = {{18, 0, 12}, {22.1f, 0, 9.2f}, {18, 19, 12}};
    for (int i = 0; i < 3; ++i) {
        const QStringList f = rows[i].split('\t');
        const cinematica::Solution s =
            cinematica::BuscarSolucion(targets[i][0], targets[i][1], targets[i][2]);
        // A solved line holds three coordinates, the verdict, the candidate and four angles, nine
        // fields in all. Without a solution it stops after the candidate, so fields 5 to 8 may be
        // read only when s.found is true.
        QCOMPARE(f.size(), s.found ? 9 : 5);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(readBack<float>(f[k]) == targets[i][k]);
        }
        QCOMPARE(f[3], QString::fromUtf8(s.verdict()));
        QCOMPARE(f[4].toInt(), s.candidate);
        if (s.found) {
            // Exact equality is meant: seventeen significant digits bring a double back bit for
            // bit, so a digit lost in writing would show.
            QVERIFY(readBack<double>(f[5]) == s.teta0);
            QVERIFY(readBack<double>(f[6]) == s.teta1);
            QVERIFY(readBack<double>(f[7]) == s.teta2);
            QVERIFY(readBack<double>(f[8]) == s.teta3);
        }
    }
    // The case as read comes first, in its shortest exact form.
    QVERIFY(rows[1].startsWith("22.1\t0\t9.2\tSI hay solución\t178\t"));
    // Candidates count from 1, so the 0 in the last field stands for none.
    QCOMPARE(rows[2], QStringLiteral("18\t19\t12\tNO hay solución\t0"));
    // Rows carry the angles in radians and unrounded: 1.5694 is the 89.92 degrees of the plain
    // answer, and the waist that prints there as 0.00 is a tiny number, not zero.
    QVERIFY(rows[0].startsWith("18\t0\t12\tSI hay solución\t106\t9.9999999999999995e-21\t1.5694"));
}

void CalculatorTest::directaTsv() {
    const Run run = runCalculator({"directa", "--tsv"}, "0 90 -90 0\n\n30 60 -45 20\n");
    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    const QStringList rows = lines(run.out);
    QCOMPARE(rows.size(), 2);  // the blank line is skipped

    const float poses[2][4] = {{0, 90, -90, 0}, {30, 60, -45, 20}};
    for (int i = 0; i < 2; ++i) {
        const QStringList f = rows[i].split('\t');
        // Four angles, three points of three coordinates and three tilts make 4 + 9 + 3 = 16, so
        // the points start at field 4 and the tilts at field 13.
        QCOMPARE(f.size(), 16);
        // The expected values are computed anew by the same kinematics functions, so this test
        // judges how numbers are read and written. The arithmetic itself is held by the fixed
        // texts of directa_data.
        const cinematica::JointPositions j = cinematica::CalcularArticulaciones(
            cinematica::degreesToRadians(poses[i][0]), cinematica::degreesToRadians(poses[i][1]),
            cinematica::degreesToRadians(poses[i][2]), cinematica::degreesToRadians(poses[i][3]));
        const float points[9] = {j.Ex, j.Ey, j.Ez, j.Wx, j.Wy, j.Wz, j.Tx, j.Ty, j.Tz};
        for (int k = 0; k < 4; ++k) {
            QVERIFY(readBack<float>(f[k]) == poses[i][k]);
        }
        for (int k = 0; k < 9; ++k) {
            QVERIFY2(readBack<float>(f[4 + k]) == points[k], qPrintable(f[4 + k]));
        }
        QVERIFY(readBack<double>(f[13]) == j.alfa1);
        QVERIFY(readBack<double>(f[14]) == j.alfa2);
        QVERIFY(readBack<double>(f[15]) == j.alfa3);
    }
    // Nine significant digits for points, seventeen for tilts.
    QCOMPARE(rows[0].section('\t', 5, 5), QStringLiteral("-4.34398826e-05"));
    // Field 8 is the wrist's y, which the plain answer rounds to 10. Field 14, below, is the
    // second tilt, -90 degrees in radians.
    QCOMPARE(rows[0].section('\t', 8, 8), QStringLiteral("9.99995613"));
    QCOMPARE(rows[0].section('\t', 14, 14), QStringLiteral("-1.5707963267948966"));
}

void CalculatorTest::badInput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");

    // Places count from 1 after the command, and the message names the quantity too: argument 2 is
    // y for inversa and the shoulder for directa.
    QTest::newRow("not a number") << QStringList{"inversa", "18", "x", "12"}
                                  << R"(cinematica-calc: argumento 2 (y): "x" no es un número)";
    QTest::newRow("decimal comma") << QStringList{"inversa", "22,1", "0", "9.2"}
                                   << R"(cinematica-calc: argumento 1 (x): "22,1" no es un número)";
    QTest::newRow("trailing junk")
        << QStringList{"directa", "0", "90", "-90", "0deg"}
        << R"(cinematica-calc: argumento 4 (muñeca): "0deg" no es un número)";
    // An empty argument still takes up its place, so it is refused as a text and not reported as
    // missing.
    QTest::newRow("empty") << QStringList{"directa", "0", "", "-90", "0"}
                           << R"(cinematica-calc: argumento 2 (hombro): "" no es un número)";
    QTest::newRow("missing") << QStringList{"inversa", "18", "0"}
                             << "cinematica-calc: argumento 3 (z): falta (se esperan 3 argumentos)";
    QTest::newRow("NaN") << QStringList{"inversa", "nan", "0", "12"}
                         << R"(cinematica-calc: argumento 1 (x): "nan" no es un número finito)";
    QTest::newRow("infinity")
        << QStringList{"inversa", "18", "inf", "12"}
        << R"(cinematica-calc: argumento 2 (y): "inf" no es un número finito)";
    // The leading dash does not turn this into an option: it is read as a number text and refused
    // for not being finite.
    QTest::newRow("minus infinity")
        << QStringList{"directa", "-infinity", "90", "-90", "0"}
        << R"(cinematica-calc: argumento 1 (cintura): "-infinity" no es un número finito)";
    // The largest float is about 3.4e38, so 1e39 would fit a double and is refused all the same.
    QTest::newRow("beyond a float")
        << QStringList{"inversa", "18", "0", "1e39"}
        << R"(cinematica-calc: argumento 3 (z): "1e39" está fuera del rango de un número de precisión simple)";
}

void CalculatorTest::badInput() {
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const Run run = runCalculator(args);
    QCOMPARE(run.code, Calculator::kBadInput);
    // A refused command line gives no partial answer: the output has to stay empty, so a script
    // reading it can't mistake a complaint for a result.
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, error + '\n');
}

void CalculatorTest::tsvAnswersTheGoodLines() {
    const Run run = runCalculator({"inversa", "--tsv"},
                                  "18 0 12\n"
                                  "abc 0 12\n"
                                  "0 0 27\n"
                                  "1 2\n"
                                  "1 2 3 4\n"
                                  "18 nan 12\n"
                                  "+18 -5 12");  // no newline at the end
    QCOMPARE(run.code, Calculator::kBadInput);
    // One message for each bad line, under its number in the input. A short line names the first
    // field it lacks (1 2 has no z), a long one the first field too many (the 4 of 1 2 3 4).
    QCOMPARE(lines(run.err),
             (QStringList{
                 R"(cinematica-calc: línea 2, campo 1 (x): "abc" no es un número)",
                 "cinematica-calc: línea 4, campo 3 (z): falta (se esperan 3 campos)",
                 R"(cinematica-calc: línea 5, campo 4: sobra "4" (se esperan 3 campos))",
                 R"(cinematica-calc: línea 6, campo 2 (y): "nan" no es un número finito)",
             }));
    const QStringList rows = lines(run.out);
    QCOMPARE(rows.size(), 3);
    QVERIFY(rows[0].startsWith("18\t0\t12\tSI hay solución\t106\t"));
    QVERIFY(rows[1].startsWith("0\t0\t27\tSI hay solución\t1\t"));
    // The last line is answered although no newline ends it, and its +18 comes back as 18.
    QVERIFY(rows[2].startsWith("18\t-5\t12\tSI hay solución\t118\t"));
}

void CalculatorTest::usage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("usageOnStdout");
    QTest::addColumn<QString>("error");

    // An empty error column is read together with the flag before it: with true the usage text
    // belongs on the output and the error output stays empty, with false the usage text is
    // expected on the error output.
    QTest::newRow("help") << QStringList{"--help"} << 0 << true << QString();
    QTest::newRow("short help") << QStringList{"-h"} << 0 << true << QString();
    // Help comes before the check of the numbers: inversa without its three arguments would
    // otherwise be bad input.
    QTest::newRow("help after a command")
        << QStringList{"inversa", "--help"} << 0 << true << QString();
    QTest::newRow("nothing") << QStringList{} << 2 << false << QString();
    QTest::newRow("unknown command")
        << QStringList{"lateral", "1"} << 2 << false
        << R"(cinematica-calc: orden desconocida "lateral" (directa, inversa, dibujar, alcance, explicar, ejercicio o corregir; --help))"
           "\n";
    // --tsv takes its cases from the input, so numbers on the command line beside it make it an
    // option out of place.
    QTest::newRow("tsv with numbers")
        << QStringList{"inversa", "--tsv", "18"} << 2 << false
        << R"(cinematica-calc: opción no válida aquí: "--tsv" (--help))"
           "\n";
    QTest::newRow("unknown option") << QStringList{"directa", "--csv"} << 2 << false
                                    << R"(cinematica-calc: opción no válida aquí: "--csv" (--help))"
                                       "\n";
}

void CalculatorTest::usage() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(bool, usageOnStdout);
    QFETCH(QString, error);

    const Run run = runCalculator(args);
    QCOMPARE(run.code, code);
    if (usageOnStdout) {
        QCOMPARE(run.out, QString::fromStdString(Calculator::usage()));
        QVERIFY(run.out.startsWith("Uso:\n"));
        QCOMPARE(run.err, QString());
    } else if (error.isEmpty()) {
        QCOMPARE(run.err, QString::fromStdString(Calculator::usage()));
    } else {
        // These rows carry their own final newline, unlike those of badInput and optionErrors,
        // where the test adds it.
        QCOMPARE(run.err, error);
        QCOMPARE(run.out, QString());
    }
}

void CalculatorTest::numberTextsReadAlike_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "18";
    QTest::newRow("plus sign") << "+18";
    QTest::newRow("plus and minus") << "+-18";
    QTest::newRow("two pluses") << "++18";
    QTest::newRow("exponent") << "1.8e1";
    // Read as hexadecimal this would be 18 too, so the row holds whether the text is taken or
    // refused, as long as both ways of giving it agree.
    QTest::newRow("hexadecimal") << "0x12";
    QTest::newRow("beyond a float") << "1e39";
    // Closer to zero than the smallest float above it, about 1.4e-45.
    QTest::newRow("underflow") << "1e-50";
    // 254 zeros and the two digits make 256 bytes, the limit that the message in longLines gives.
    // The next row has 302.
    QTest::newRow("just short enough") << QString(254, '0') + "18";
    QTest::newRow("too long") << QString(300, '0') + "18";
}

// A number text is read the same as an argument and as a --tsv field: the same answer,
// or the same complaint about the same text.
void CalculatorTest::numberTextsReadAlike() {
    QFETCH(QString, text);
    const Run argument = runCalculator({"inversa", text, "0", "12"});
    const Run field = runCalculator({"inversa", "--tsv"}, text + " 0 12\n");
    // The table names no outcome, since the two runs check each other. A text that is accepted
    // must also mean 18, because its answer is compared with that of a plain 18.
    QCOMPARE(field.code, argument.code);
    if (argument.code == 0) {
        QCOMPARE(field.err, QString());
        const Run plain = runCalculator({"inversa", "18", "0", "12"});
        QCOMPARE(argument.out, plain.out);
        QVERIFY(field.out.startsWith("18\t0\t12\tSI hay solución\t106\t"));
    } else {
        const QString argumentPlace = "cinematica-calc: argumento 1 (x): ";
        const QString fieldPlace = QString::fromUtf8("cinematica-calc: línea 1, campo 1 (x): ");
        QVERIFY2(argument.err.startsWith(argumentPlace), qPrintable(argument.err));
        QVERIFY2(field.err.startsWith(fieldPlace), qPrintable(field.err));
        // With the place cut off, what is left of both messages, the quoted text and the reason,
        // has to be equal.
        QCOMPARE(field.err.mid(fieldPlace.size()), argument.err.mid(argumentPlace.size()));
    }
}

void CalculatorTest::heightsReadAsNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("height");
    QTest::newRow("plus sign") << "+12"
                               << "12";
    QTest::newRow("decimal point") << "12.0"
                                   << "12";
    QTest::newRow("exponent") << "1.2e1"
                              << "12";
    // Minus zero equals zero but keeps its sign as a floating-point number, which could show up in
    // the rows if it were carried through to them.
    QTest::newRow("negative zero") << "-0"
                                   << "0";
    // The lower end belongs to the range, and the dash after --z is read as a sign, not as the
    // start of another option.
    QTest::newRow("lowest") << "-30"
                            << "-30";
}

// A height is any number text that is whole and within -30 to 30.
void CalculatorTest::heightsReadAsNumbers() {
    QFETCH(QString, text);
    QFETCH(QString, height);
    // Whole tables are compared, so the text has to pick the same height and not merely be
    // accepted.
    const Run given = runCalculator({"alcance", "--tsv", "--z", text});
    const Run plain = runCalculator({"alcance", "--tsv", "--z", height});
    QCOMPARE(given.code, 0);
    QCOMPARE(given.err, QString());
    QCOMPARE(plain.code, 0);
    QCOMPARE(given.out, plain.out);
}

// With a decimal comma and digit grouping in the global locale and in the output stream,
// the output is unchanged.
void CalculatorTest::outputIgnoresTheLocale() {
    // Both reference runs have to come before the global locale changes, or they would be made
    // under the very condition being tested.
    const Run plain = runCalculator({"inversa", "18", "-5", "12"});
    const Run plainTsv = runCalculator({"directa", "--tsv"}, "30 60 -45 20.5\n");

    // The locale takes over the facet and deletes it along with its last copy, so the plain new
    // needs no matching delete.
    const std::locale comma(std::locale::classic(), new CommaNumpunct);
    const std::locale previous = std::locale::global(comma);
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // imbue sets the locale of the stream itself, apart from the global one, so number formatting
    // through either would be noticed.
    out.imbue(comma);
    const int code = Calculator(in, out, err).run({"inversa", "18", "-5", "12"});
    std::istringstream tsvIn("30 60 -45 20.5\n");
    tsvIn.imbue(comma);
    std::ostringstream tsvOut;
    tsvOut.imbue(comma);
    const int tsvCode = Calculator(tsvIn, tsvOut, err).run({"directa", "--tsv"});
    // Put back before the first QCOMPARE: a failing one returns from the method at once and would
    // leave the comma locale to the tests that follow.
    std::locale::global(previous);

    QCOMPARE(code, 0);
    QCOMPARE(tsvCode, 0);
    QCOMPARE(QString::fromStdString(err.str()), QString());
    QCOMPARE(QString::fromStdString(out.str()), plain.out);
    QCOMPARE(QString::fromStdString(tsvOut.str()), plainTsv.out);
    // The 20.5 gives the locale something to spoil: with the comma and the grouping it would read
    // 2.0,5.
    QVERIFY(plainTsv.out.startsWith("30\t60\t-45\t20.5\t"));
}

void CalculatorTest::executable_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("code");

    // The codes a caller of the program sees: 0 for an answer, 1 for input that can't be used, 2
    // for a command line written wrong, 3 for a picture asked of a target without solution, 4 for
    // a picture that can't be written.
    QTest::newRow("help") << QStringList{"--help"} << QString() << 0;
    QTest::newRow("inversa") << QStringList{"inversa", "18", "0", "12"} << QString() << 0;
    QTest::newRow("directa") << QStringList{"directa", "0", "90", "-90", "0"} << QString() << 0;
    QTest::newRow("tsv with a bad line")
        << QStringList{"inversa", "--tsv"} << "18 0 12\n1 x 3\n0 0 27\n"
        << 1;
    QTest::newRow("bad argument") << QStringList{"directa", "0", "90", "-90"} << QString() << 1;
    QTest::newRow("unknown command") << QStringList{"ayuda"} << QString() << 2;
    // The same target without -o is answered with code 0. Asked for a picture there is no pose to
    // draw, hence the 3.
    QTest::newRow("no solution to draw")
        << QStringList{"inversa", "30", "0", "0", "-o", "/nonexistent/p.png"} << QString() << 3;
    QTest::newRow("unwritable picture")
        << QStringList{"dibujar", "0", "90", "-90", "0", "-o", "/nonexistent/p.png"} << QString()
        << 4;
    // The folder is missing here as well, yet the code is 2 and not 4: the extension is judged
    // before anything is written.
    QTest::newRow("unknown extension")
        << QStringList{"dibujar", "0", "90", "-90", "0", "-o", "/nonexistent/p.gif"} << QString()
        << 2;
}

// The built program says the same as the logic it wraps and exits with its code.
void CalculatorTest::executable() {
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(int, code);

    QProcess process;
    QVERIFY(runProgram(process, args, input));
    QCOMPARE(process.exitCode(), code);

    // Read once and kept, because reading empties the buffer and both branches below need the
    // text.
    const QString err = QString::fromUtf8(process.readAllStandardError());
    if (code == 0) {
        QCOMPARE(err, QString());
    }
    // A run without -o can be repeated inside this process and compared word for word. The rows
    // with -o are all meant to fail, so none of them leaves a picture behind.
    if (!args.contains("-o")) {
        const Run expected = runCalculator(args, input);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), expected.out);
        QCOMPARE(err, expected.err);
    } else {
        // Drawing needs Qt's own start; the one line it says is the same.
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("cinematica-calc: "), qPrintable(err));
        QVERIFY(err.contains("/nonexistent/p."));
    }
}

void CalculatorTest::fullOutput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");
    QTest::newRow("one answer") << QStringList{"directa", "0", "90", "-90", "0"} << QString();
    QTest::newRow("help") << QStringList{"--help"} << QString();
    QTest::newRow("rows") << QStringList{"inversa", "--tsv"} << "18 0 12\n0 0 27\n";
    QTest::newRow("workspace") << QStringList{"alcance", "--tsv"} << QString();
}

// Written to a full disk: the error, its code, nothing claimed.
void CalculatorTest::fullOutput() {
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QProcess process;
    // Writing to /dev/full fails for lack of space, which is the reason the message has to give.
    // The redirection must be set before the start. A short answer may wait in a buffer until the
    // end, so a failure of the last flush has to be noticed too.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    QVERIFY(runProgram(process, args, input));
    QCOMPARE(process.exitCode(), Calculator::kOutputFailed);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("cinematica-calc: no se pudo escribir la salida estándar: no queda "
                            "espacio en el disco\n"));
}

// A shell pipeline in a process group of its own, so that everything in it ends with the
// test even when the test fails half-way (ending the shell alone would leave the rest
// of the pipeline running).
class Pipeline {
  public:
    explicit Pipeline(const QString& script) {
        shell_.setProgram(QStringLiteral("/bin/sh"));
        // sh -c takes the argument after the script as $0, so a script can call the program as
        // "$0" without its path being pasted into the text.
        shell_.setArguments({"-c", script, QStringLiteral(CINEMATICA_CALC_PATH)});
        // Runs in the child before the shell takes over. setpgid(0, 0) makes the child the leader
        // of a new group whose id is its own process id, and the destructor's kill relies on that.
        shell_.setChildProcessModifier([] { ::setpgid(0, 0); });
        shell_.start();
    }
    ~Pipeline() {
        // processId() is 0 for a shell that has ended or never started, and kill with 0 would hit
        // the test's own group. The minus sign below sends the signal to the whole group and not
        // to the shell alone.
        if (shell_.processId() > 0) {
            ::kill(-static_cast<pid_t>(shell_.processId()), SIGKILL);
        }
        // Collects the killed shell, since QProcess warns when it is destroyed with its process
        // still running. After a successful finish() this returns at once.
        shell_.waitForFinished(5000);
    }
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    // The pipeline's error output once it has ended by itself.
    bool finish(QString& err) {
        // False after 30 seconds or when the shell never started; err is then left as it was.
        // waitForFinished is also false for a process already known to be finished, so finish()
        // can succeed once per pipeline.
        if (!shell_.waitForFinished(30000)) {
            return false;
        }
        err = QString::fromUtf8(shell_.readAllStandardError());
        return true;
    }
    // Meant to be called after finish(), when everything has arrived. Reading empties the buffer,
    // so a second call would give an empty text.
    QString output() { return QString::fromUtf8(shell_.readAllStandardOutput()); }

  private:
    QProcess shell_;
};

// A long sheet of pictures says how far it has got when its error output is a terminal
// (here the pseudo-terminal of script(1)), and nothing when it is not.
void CalculatorTest::progressOnATerminal() {
    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty()) {
        QSKIP("script(1) is not installed");
    }
    QTemporaryDir dir;
    QFile poses(dir.filePath("poses.txt"));
    QVERIFY(poses.open(QIODevice::WriteOnly));
    // Thirty poses with the waist from -15 to 14 degrees, one picture for each.
    for (int i = 0; i < 30; ++i) {
        poses.write(QByteArray::number(i - 15) + " 90 -90 0\n");
    }
    poses.close();
    QVERIFY(QDir(dir.path()).mkdir("hoja"));
    // The paths stand in double quotes so that the whole command fits between the single quotes
    // given to script below.
    const QString command =
        QStringLiteral("\"%1\" dibujar --tsv --tamaño 60x40 -o \"%2\" < \"%3\"")
            .arg(QStringLiteral(CINEMATICA_CALC_PATH), dir.filePath("hoja"), poses.fileName());
    // script runs the command on a pseudo-terminal and copies what appears there, output and error
    // output alike, to its own standard output. The transcript it would keep goes to /dev/null.
    Pipeline terminal(QStringLiteral("script -qec '%1' /dev/null").arg(command));
    QString ignored;
    QVERIFY(terminal.finish(ignored));
    const QString shown = terminal.output();
    // \r returns to the start of the line and \033[K clears the rest of it, so each count
    // overwrites the one before. What was shown keeps them all, and the count of 30 must be among
    // them.
    QVERIFY2(shown.contains(QStringLiteral("\rcinematica-calc: escritos 30 dibujos\033[K")),
             qPrintable(shown));
    // The counting line has to be closed at the end, or the next prompt would be written onto it.
    QVERIFY(shown.endsWith('\n'));
    QCOMPARE(QDir(dir.filePath("hoja")).entryList(QDir::Files).size(), 30);

    // Now both outputs go into an ordinary pipe. Since 2>&1 joins them, the empty text below shows
    // that neither said anything.
    Pipeline plain(command + " 2>&1");
    QVERIFY(plain.finish(ignored));
    QCOMPARE(plain.output(), QString());
}

void CalculatorTest::readerGone_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
    // Ignored (as a parent may leave it): the run ends with the broken pipe named.
    QTest::newRow("SIGPIPE ignored")
        << "trap '' PIPE;"
        << QStringLiteral(
               "cinematica-calc: no se pudo escribir la salida estándar: el lector se "
               "ha ido (tubería rota)\n"
               "status %1\n")
               .arg(Calculator::kOutputFailed);
    // The default, as in a shell: the signal ends the run quietly, as `| head` expects.
    QTest::newRow("SIGPIPE as it comes") << "" << QStringLiteral("status %1\n").arg(128 + SIGPIPE);
}

// The reader goes away after one line of an endless input: the run ends at once (the
// test would time out otherwise).
void CalculatorTest::readerGone() {
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    // yes never stops by itself, so the program can't end by running out of input. Its status goes
    // to the error output because the output leads to head, and what yes says about the broken
    // pipe is thrown away, or it would mix with the text compared below.
    Pipeline pipeline(setup +
                      "yes '0 90 -90 0' 2>/dev/null | (\"$0\" directa --tsv; echo \"status $?\" "
                      ">&2) | head -n 1 >/dev/null");
    QString err;
    QVERIFY(pipeline.finish(err));
    QCOMPARE(err, expected);
}

void CalculatorTest::optionErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("error");

    // A valid pose, so that what is added to it is the one mistake in the row. OUT is a
    // placeholder: optionErrors puts a temporary folder in its place, in the arguments and in the
    // message.
    const QStringList pose{"dibujar", "0", "90", "-90", "0"};
    QTest::newRow("unknown extension")
        << pose + QStringList{"-o", "OUT/p.jpg"} << 2
        << R"(cinematica-calc: -o: "OUT/p.jpg": extensión desconocida (se escribe .png o .svg))";
    QTest::newRow("no extension")
        << pose + QStringList{"-o", "OUT/p"} << 2
        << R"(cinematica-calc: -o: "OUT/p": extensión desconocida (se escribe .png o .svg))";
    QTest::newRow("size without a cross")
        << pose + QStringList{"--tamaño", "675", "-o", "OUT/p.png"} << 2
        << R"(cinematica-calc: --tamaño: "675" no es ANCHOxALTO en píxeles, de 1 a 4096 cada uno)";
    // This is width 0 by height 485, not a hexadecimal number. The option is also accepted without
    // the ñ, and the message repeats it as it was typed.
    QTest::newRow("size zero")
        << pose + QStringList{"--tamano", "0x485", "-o", "OUT/p.png"} << 2
        << R"(cinematica-calc: --tamano: "0x485" no es ANCHOxALTO en píxeles, de 1 a 4096 cada uno)";
    // One pixel over the limit, and given with an equals sign: the message still separates the
    // option from its value.
    QTest::newRow("size too large")
        << pose + QStringList{"--tamaño=4097x10", "-o", "OUT/p.png"} << 2
        << R"(cinematica-calc: --tamaño: "4097x10" no es ANCHOxALTO en píxeles, de 1 a 4096 cada uno)";
    // What follows the option is taken as its value even when it starts with a dash, so the
    // complaint is about the size.
    QTest::newRow("size negative")
        << pose + QStringList{"--tamaño", "-5x10", "-o", "OUT/p.png"} << 2
        << R"(cinematica-calc: --tamaño: "-5x10" no es ANCHOxALTO en píxeles, de 1 a 4096 cada uno)";
    QTest::newRow("size missing") << pose + QStringList{"-o", "OUT/p.png", "--tamaño"} << 2
                                  << "cinematica-calc: falta el valor de --tamaño (--help)";
    QTest::newRow("gripper word")
        << pose + QStringList{"--pinza", "medio", "-o", "OUT/p.png"} << 2
        << R"(cinematica-calc: --pinza: "medio" no es "cerrada" ni "abierta")";
    QTest::newRow("no file") << pose << 2
                             << "cinematica-calc: dibujar necesita -o ARCHIVO (--help)";
    QTest::newRow("empty file") << pose + QStringList{"-o", ""} << 2
                                << "cinematica-calc: -o: falta el nombre del archivo";
    QTest::newRow("picture of directa")
        << QStringList{"directa", "0", "90", "-90", "0", "-o", "OUT/p.png"} << 2
        << R"(cinematica-calc: opción no válida aquí: "-o" (--help))";
    QTest::newRow("gripper without a picture")
        << QStringList{"inversa", "18", "0", "12", "--pinza", "cerrada"} << 2
        << R"(cinematica-calc: opción no válida aquí: "--pinza" (--help))";
    // A single file shows its format by its extension; --formato belongs to a whole folder of
    // pictures.
    QTest::newRow("format of one file")
        << pose + QStringList{"--formato", "svg", "-o", "OUT/p.png"} << 2
        << "cinematica-calc: --formato solo vale con --tsv -o CARPETA/ (--help)";
    QTest::newRow("bad format") << QStringList{"dibujar", "--tsv", "--formato", "gif", "-o", "OUT"}
                                << 2 << R"(cinematica-calc: --formato: "gif" no es png ni svg)";
    // Being whole is a matter of value, not of spelling: 1.5 is refused here, while 12.0 passes in
    // heightsReadAsNumbers.
    QTest::newRow("height not whole")
        << QStringList{"alcance", "--tsv", "--z", "1.5"} << 2
        << R"(cinematica-calc: --z: "1.5" no es una altura entera de -30 a 30)";
    QTest::newRow("height out of range")
        << QStringList{"alcance", "--tsv", "--z", "31"} << 2
        << R"(cinematica-calc: --z: "31" no es una altura entera de -30 a 30)";
    // Read as every number is read: one sign, not a plus before a minus.
    QTest::newRow("height with two signs")
        << QStringList{"alcance", "--tsv", "--z", "+-5"} << 2
        << R"(cinematica-calc: --z: "+-5" no es una altura entera de -30 a 30)";
    QTest::newRow("size with two signs")
        << pose + QStringList{"--tamaño", "+-5x10", "-o", "OUT/p.png"} << 2
        << R"(cinematica-calc: --tamaño: "+-5x10" no es ANCHOxALTO en píxeles, de 1 a 4096 cada uno)";
    QTest::newRow("height of a pose")
        << pose + QStringList{"--z", "3", "-o", "OUT/p.png"} << 2
        << R"(cinematica-calc: opción no válida aquí: "--z" (--help))";
    QTest::newRow("map of nothing")
        << QStringList{"alcance"} << 2
        << "cinematica-calc: alcance necesita -o ARCHIVO o --tsv (--help)";
    QTest::newRow("map with numbers")
        << QStringList{"alcance", "3", "--tsv"} << 2
        << R"(cinematica-calc: alcance no lleva números: sobra "3" (--help))";
    QTest::newRow("map file extension")
        << QStringList{"alcance", "-o", "OUT/mapa.bmp"} << 2
        << R"(cinematica-calc: -o: "OUT/mapa.bmp": extensión desconocida (se escribe .png o .svg))";
    QTest::newRow("print colours without a picture")
        << QStringList{"inversa", "18", "0", "12", "--para-imprimir"} << 2
        << R"(cinematica-calc: opción no válida aquí: "--para-imprimir" (--help))";
    QTest::newRow("screen texts of one case")
        << QStringList{"directa", "0", "90", "-90", "0", "--como-pantalla"} << 2
        << "cinematica-calc: --como-pantalla solo vale con --tsv, sin -o (--help)";
    QTest::newRow("screen texts of pictures")
        << QStringList{"inversa", "--tsv", "--como-pantalla", "-o", "OUT"} << 2
        << "cinematica-calc: --como-pantalla solo vale con --tsv, sin -o (--help)";
    QTest::newRow("screen texts of a drawing")
        << QStringList{"dibujar", "--tsv", "--como-pantalla", "-o", "OUT"} << 2
        << R"(cinematica-calc: opción no válida aquí: "--como-pantalla" (--help))";
    // One argument too many is the command line written wrong.
    QTest::newRow("extra argument")
        << QStringList{"directa", "0", "90", "-90", "0", "5"} << 2
        << R"(cinematica-calc: argumento 5: sobra "5" (se esperan 4 argumentos))";
    QTest::newRow("extra argument to a picture")
        << QStringList{"dibujar", "0", "90", "-90", "0", "5", "-o", "OUT/p.png"} << 2
        << R"(cinematica-calc: argumento 5: sobra "5" (se esperan 4 argumentos))";
    // Numbers are read after the options: a bad one is input, not usage.
    QTest::newRow("bad number")
        << QStringList{"dibujar", "0", "noventa", "-90", "0", "-o", "OUT/p.png"} << 1
        << R"(cinematica-calc: argumento 2 (hombro): "noventa" no es un número)";
    QTest::newRow("bad target")
        << QStringList{"inversa", "18", "0", "-o", "OUT/p.png"} << 1
        << "cinematica-calc: argumento 3 (z): falta (se esperan 3 argumentos)";
}

// Each mistake gets one line naming it and its code, and no file is written (none of
// these gets as far as drawing, so no QApplication is needed).
void CalculatorTest::optionErrors() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // QFETCH made a copy of the row, so the replacement leaves the table untouched.
    for (QString& arg : args) {
        arg.replace("OUT", dir.path());
    }
    error.replace("OUT", dir.path());
    const Run run = runCalculator(args);
    QCOMPARE(run.code, code);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, error + '\n');
    // The folder was created empty for this row, so even a file opened and left unfinished would
    // be found.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void CalculatorTest::rawBytesQuoted_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("escape sequence")
        << QByteArray("\x1b[2J\x1b]0;x\x07") << R"("\x1B[2J\x1B]0;x\x07")";
    // The literal is split because \02 would be read as one octal escape, and the length is given
    // because the text would otherwise end at the NUL.
    QTest::newRow("NUL") << QByteArray(
                                "1\0"
                                "2",
                                3)
                         << R"("1\x002")";
    // Three kinds of broken sequence: FF can't start one, C3 is followed by a bracket instead of a
    // continuation byte, and ED A0 80 spells the surrogate 0xD800. The bracket itself is an
    // ordinary character and stays.
    QTest::newRow("invalid UTF-8")
        << QByteArray("\xff\xc3(\xed\xa0\x80") << R"("\xFF\xC3(\xED\xA0\x80")";
    // Two bytes for what fits in one: the payload bits of C0 AF make 0x2F, the slash. Such a
    // spelling is not valid, so the bytes are shown.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << R"("\xC0\xAF")";
    QTest::newRow("letters kept") << QByteArray("muñeca·90°") << "\"muñeca·90°\"";
    // A valid but invisible character is shown by its code, not by its bytes: E2 80 AE is U+202E.
    // The literal is split because a hexadecimal escape would go on into the 09.
    QTest::newRow("right-to-left override") << QByteArray(
                                                   "1\xe2\x80\xae"
                                                   "09")
                                            << R"("1\u{202E}09")";
    // C2 9B is valid UTF-8 for U+009B, a control character above ASCII, so testing for bytes below
    // 0x20 would miss it.
    QTest::newRow("C1 control") << QByteArray(
                                       "\xc2\x9b"
                                       "31m")
                                << R"("\u{009B}31m")";
    // The quote and the backslash get a backslash of their own, so that the end of the quoted text
    // and a real escape can't be confused with the field's contents.
    QTest::newRow("quote and backslash") << QByteArray("a\"b\\c") << "\"a\\\"b\\\\c\"";
    QTest::newRow("delete") << QByteArray("9\x7f") << R"("9\x7F")";
}

// An unreadable field is echoed printable, both on a line and as an argument.
void CalculatorTest::rawBytesQuoted() {
    QFETCH(QByteArray, field);
    QFETCH(QString, quoted);
    // No field in the table holds a space or a newline, which would split it on this line though
    // not as an argument.
    const std::string line = "18 " + field.toStdString() + " 12\n";
    std::istringstream in(line);
    std::ostringstream out, err;
    QCOMPARE(Calculator(in, out, err).run({"inversa", "--tsv"}), Calculator::kBadInput);
    const QString expected =
        "cinematica-calc: línea 1, campo 2 (y): " + quoted + " no es un número\n";
    QCOMPARE(QString::fromStdString(err.str()), expected);

    std::istringstream none;
    std::ostringstream out2, err2;
    QCOMPARE(Calculator(none, out2, err2).run({"inversa", "18", field.toStdString(), "12"}),
             Calculator::kBadInput);
    QCOMPARE(QString::fromStdString(err2.str()),
             "cinematica-calc: argumento 2 (y): " + quoted + " no es un número\n");
    // Nothing but printable ASCII and the letters that were already there.
    for (QChar c : QString::fromStdString(err.str() + err2.str())) {
        // The newline that ends each message is let through; a control or format character from
        // the field would fail here.
        QVERIFY(c == '\n' || (c.isPrint() && c.category() != QChar::Other_Format));
    }
}

// Lines of any length are answered on their own line number; a field too long for a
// number is named and cut short in the message.
void CalculatorTest::longLines() {
    std::string input = "18 0 12\n";
    for (int i = 0; i < 200000; ++i) {
        input += "7 ";
    }
    input += "\n0 0 " + std::string(100000, '1') + "\n";
    input += "0 0 1" + std::string(300, '0') + "e-300\n";
    input += "0 0 27\n";
    std::istringstream in(input);
    std::ostringstream out, err;
    QCOMPARE(Calculator(in, out, err).run({"inversa", "--tsv"}), Calculator::kBadInput);
    const QStringList errors = lines(QString::fromStdString(err.str()));
    QCOMPARE(errors.size(), 3);
    // However many fields are left over, the line gets one message, about the first of them.
    QCOMPARE(errors[0], R"(cinematica-calc: línea 2, campo 4: sobra "7" (se esperan 3 campos))");
    QVERIFY(errors[1].startsWith(R"(cinematica-calc: línea 3, campo 3 (z): "111)"));
    QVERIFY(errors[1].endsWith(R"(1"... es demasiado largo para un número (más de 256 bytes))"));
    // The message must stay short whatever the length of the field, so it can show just the
    // beginning of it.
    QVERIFY(errors[1].size() < 200);
    QVERIFY(errors[2].startsWith("cinematica-calc: línea 4, campo 3 (z): "));
    const QStringList rows = lines(QString::fromStdString(out.str()));
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[0].startsWith("18\t0\t12\tSI"));
    QVERIFY(rows[1].startsWith("0\t0\t27\tSI"));
}

// Whatever a line holds, the reader keeps the fields a case uses and no more of each.
void CalculatorTest::longLineMemory() {
    const std::size_t kept = 5;
    std::string line;
    for (int i = 0; i < 1000000; ++i) {
        line += "12.5 ";
    }
    // A million short fields and then one of five million bytes, which makes the 1000001 counted
    // below. The second line checks that the reader finds its place again.
    line += std::string(5000000, '9') + '\n' + "1 2\n";
    std::istringstream in(line);
    cinematica::FieldReader reader(in, kept);
    // Measured before anything is read: the two comparisons with it below require that reading
    // makes the buffers no larger.
    const std::size_t before = reader.heldBytes();
    QVERIFY(reader.next());
    // The count covers all fields of the line, also those not kept, so a surplus can be reported
    // without storing it.
    QCOMPARE(reader.fieldCount(), std::uint64_t{1000001});
    QCOMPARE(reader.keptCount(), kept);
    QCOMPARE(reader.field(4), std::string_view("12.5"));
    QVERIFY(reader.heldBytes() <= kept * 2 * cinematica::FieldReader::kMaxFieldBytes);
    QCOMPARE(reader.heldBytes(), before);
    QVERIFY(reader.next());
    QCOMPARE(reader.lineNumber(), std::uint64_t{2});
    QCOMPARE(reader.fieldCount(), std::uint64_t{2});
    QCOMPARE(reader.heldBytes(), before);
    QVERIFY(!reader.next());

    // A single field of megabytes is kept as its first kMaxFieldBytes, marked as cut.
    std::istringstream huge(std::string(3000000, '5'));
    cinematica::FieldReader one(huge, 1);
    QVERIFY(one.next());
    QCOMPARE(one.field(0).size(), cinematica::FieldReader::kMaxFieldBytes);
    QVERIFY(one.fieldCut(0));
}

void CalculatorTest::failingOutputStopsAtOnce_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("room");

    // room is the number of bytes the output accepts before it fails, so 0 makes the very first
    // byte fail and 20 cuts an answer in the middle.
    QTest::newRow("directa rows") << QStringList{"directa", "--tsv"} << "0 90 -90 0\n" << 1000;
    QTest::newRow("inversa rows") << QStringList{"inversa", "--tsv"} << "18 0 12\n" << 1000;
    QTest::newRow("nothing fits") << QStringList{"inversa", "--tsv"} << "18 19 12\n" << 0;
    QTest::newRow("one answer") << QStringList{"directa", "0", "90", "-90", "0"} << QString() << 20;
    QTest::newRow("help") << QStringList{"--help"} << QString() << 100;
    QTest::newRow("workspace rows") << QStringList{"alcance", "--tsv"} << QString() << 5000;
}

// The first failed write ends the run: one line on the error output, its own code, and
// the input is left where the failure came, not read to its end.
void CalculatorTest::failingOutputStopsAtOnce() {
    QFETCH(QStringList, args);
    QFETCH(QString, line);
    QFETCH(int, room);
    std::string input;
    // For rows without an input line this leaves the text empty, and the check on the input at the
    // end is skipped.
    for (int i = 0; i < 20000; ++i) {
        input += line.toStdString();
    }
    std::istringstream in(input);
    FailingBuffer buffer(static_cast<std::size_t>(room));
    std::ostream out(&buffer);
    std::ostringstream err;
    std::vector<std::string> arguments;
    for (const QString& arg : args) {
        arguments.push_back(arg.toStdString());
    }
    QCOMPARE(Calculator(in, out, err).run(arguments), Calculator::kOutputFailed);
    // No reason follows here, unlike in fullOutput, where the system names one.
    QCOMPARE(QString::fromStdString(err.str()),
             QStringLiteral("cinematica-calc: no se pudo escribir la salida estándar\n"));
    // The output is filled to its last byte, so what fitted was written and nothing was accepted
    // after the failure.
    QCOMPARE(buffer.written.size(), static_cast<std::size_t>(room));
    if (!input.empty()) {
        // The limit is far below the input: with room for 1000 bytes it is 10100, while 20000
        // lines of "18 0 12" are 160000. On a stream that has failed tellg gives -1, which the
        // cast turns into a huge number that misses the limit as well.
        const auto consumed = static_cast<std::size_t>(in.tellg());
        QVERIFY2(consumed < 10 * static_cast<std::size_t>(room) + 100,
                 qPrintable(QString::number(consumed)));
    }
}

// Makes a main without an application object. The process tests manage without an event loop
// because they wait with the waitFor functions of QProcess. The .moc file is included below
// because the class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(CalculatorTest)
#include "CalculatorTest.moc"
