#include <QProcess>
#include <QTest>

#include <charconv>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "AngleConversion.h"
#include "Calculator.h"
#include "ForwardKinematics.h"
#include "InverseSearch.h"

using cinematica::Calculator;

namespace {

struct Run {
    int code;
    QString out;
    QString err;
};

Run runCalculator(const QStringList& args, const QString& input = {}) {
    std::istringstream in(input.toStdString());
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> arguments;
    for (const QString& arg : args) {
        arguments.push_back(arg.toStdString());
    }
    const int code = Calculator(in, out, err).run(arguments);
    return {code, QString::fromStdString(out.str()), QString::fromStdString(err.str())};
}

// Reads a number the way the companion writes it; fails the test on anything else.
template <typename Number>
Number readBack(const QString& text) {
    const std::string s = text.toStdString();
    Number value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) {
        QTest::qFail(qPrintable("not a number: " + text), __FILE__, __LINE__);
    }
    return value;
}

QStringList lines(const QString& text) {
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
    std::string do_grouping() const override { return "\1"; }
};

}  // namespace

class CalculatorTest : public QObject {
    Q_OBJECT
  private slots:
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
    void outputIgnoresTheLocale();
    void executable_data();
    void executable();
};

void CalculatorTest::directa_data() {
    QTest::addColumn<QStringList>("pose");
    QTest::addColumn<QString>("expected");

    QTest::newRow("home") << QStringList{"0", "90", "-90", "0"}
                          << "Codo:             (0, 0, 12)\n"
                             "Muñeca:           (0, 10, 12)\n"
                             "Base de la pinza: (0, 18, 12)\n"
                             "Inclinación:      0, -1.5708, -1.5708\n";
    QTest::newRow("hand below horizontal") << QStringList{"45", "45", "-20", "-35"}
                                           << "Codo:             (6, 6, 8.4853)\n"
                                              "Muñeca:           (12.4086, 12.4085, 12.7115)\n"
                                              "Base de la pinza: (17.9795, 17.9794, 11.3223)\n"
                                              "Inclinación:      -0.7854, -1.13446, -1.74534\n";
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
    QCOMPARE(run.out, expected);
    QCOMPARE(run.err, QString());
}

void CalculatorTest::inversa_data() {
    QTest::addColumn<QStringList>("target");
    QTest::addColumn<QString>("expected");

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
    QTest::newRow("to the right") << QStringList{"18", "-5", "12"}
                                  << "SI hay solución\n"
                                     "Candidato: 118 de 262\n"
                                     "Cintura:   -15.52\n"
                                     "Hombro:    86.48\n"
                                     "Codo:      -82.41\n"
                                     "Muñeca:    -8.99\n";
    QTest::newRow("first candidate") << QStringList{"0", "0", "27"}
                                     << "SI hay solución\n"
                                        "Candidato: 1 de 262\n"
                                        "Cintura:   45.00\n"
                                        "Hombro:    120.00\n"
                                        "Codo:      -39.88\n"
                                        "Muñeca:    -22.50\n";
    // No solution is an answer, not an error.
    QTest::newRow("outside the waist") << QStringList{"18", "19", "12"} << "NO hay solución\n";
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
    const Run run = runCalculator({"inversa", "--tsv"}, "18 0 12\n  22.1\t0   9.2  \r\n18 19 12\n");
    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    const QStringList rows = lines(run.out);
    QCOMPARE(rows.size(), 3);

    const float targets[3][3] = {{18, 0, 12}, {22.1f, 0, 9.2f}, {18, 19, 12}};
    for (int i = 0; i < 3; ++i) {
        const QStringList f = rows[i].split('\t');
        const cinematica::Solution s =
            cinematica::BuscarSolucion(targets[i][0], targets[i][1], targets[i][2]);
        QCOMPARE(f.size(), s.found ? 9 : 5);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(readBack<float>(f[k]) == targets[i][k]);
        }
        QCOMPARE(f[3], QString::fromUtf8(s.verdict()));
        QCOMPARE(f[4].toInt(), s.candidate);
        if (s.found) {
            QVERIFY(readBack<double>(f[5]) == s.teta0);
            QVERIFY(readBack<double>(f[6]) == s.teta1);
            QVERIFY(readBack<double>(f[7]) == s.teta2);
            QVERIFY(readBack<double>(f[8]) == s.teta3);
        }
    }
    // The case as read comes first, in its shortest exact form.
    QVERIFY(rows[1].startsWith("22.1\t0\t9.2\tSI hay solución\t178\t"));
    QCOMPARE(rows[2], QStringLiteral("18\t19\t12\tNO hay solución\t0"));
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
        QCOMPARE(f.size(), 16);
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
    QCOMPARE(rows[0].section('\t', 8, 8), QStringLiteral("9.99995613"));
    QCOMPARE(rows[0].section('\t', 14, 14), QStringLiteral("-1.5707963267948966"));
}

void CalculatorTest::badInput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");

    QTest::newRow("not a number") << QStringList{"inversa", "18", "x", "12"}
                                  << R"(cinematica-calc: argumento 2 (y): "x" no es un número)";
    QTest::newRow("decimal comma") << QStringList{"inversa", "22,1", "0", "9.2"}
                                   << R"(cinematica-calc: argumento 1 (x): "22,1" no es un número)";
    QTest::newRow("trailing junk")
        << QStringList{"directa", "0", "90", "-90", "0deg"}
        << R"(cinematica-calc: argumento 4 (muñeca): "0deg" no es un número)";
    QTest::newRow("empty") << QStringList{"directa", "0", "", "-90", "0"}
                           << R"(cinematica-calc: argumento 2 (hombro): "" no es un número)";
    QTest::newRow("missing") << QStringList{"inversa", "18", "0"}
                             << "cinematica-calc: argumento 3 (z): falta (se esperan 3 argumentos)";
    QTest::newRow("extra")
        << QStringList{"directa", "0", "90", "-90", "0", "5"}
        << R"(cinematica-calc: argumento 5: sobra "5" (se esperan 4 argumentos))";
    QTest::newRow("NaN") << QStringList{"inversa", "nan", "0", "12"}
                         << R"(cinematica-calc: argumento 1 (x): "nan" no es un número finito)";
    QTest::newRow("infinity")
        << QStringList{"inversa", "18", "inf", "12"}
        << R"(cinematica-calc: argumento 2 (y): "inf" no es un número finito)";
    QTest::newRow("minus infinity")
        << QStringList{"directa", "-infinity", "90", "-90", "0"}
        << R"(cinematica-calc: argumento 1 (cintura): "-infinity" no es un número finito)";
    QTest::newRow("beyond a float")
        << QStringList{"inversa", "18", "0", "1e39"}
        << R"(cinematica-calc: argumento 3 (z): "1e39" está fuera del rango de un número de precisión simple)";
}

void CalculatorTest::badInput() {
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const Run run = runCalculator(args);
    QCOMPARE(run.code, Calculator::kBadInput);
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
    QVERIFY(rows[2].startsWith("18\t-5\t12\tSI hay solución\t118\t"));
}

void CalculatorTest::usage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("usageOnStdout");
    QTest::addColumn<QString>("error");

    QTest::newRow("help") << QStringList{"--help"} << 0 << true << QString();
    QTest::newRow("short help") << QStringList{"-h"} << 0 << true << QString();
    QTest::newRow("help after a command")
        << QStringList{"inversa", "--help"} << 0 << true << QString();
    QTest::newRow("nothing") << QStringList{} << 2 << false << QString();
    QTest::newRow("unknown command")
        << QStringList{"lateral", "1"} << 2 << false
        << R"(cinematica-calc: orden desconocida "lateral" (directa o inversa; --help))"
           "\n";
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
        QCOMPARE(run.err, error);
        QCOMPARE(run.out, QString());
    }
}

// With a decimal comma and digit grouping in the global locale and in the output stream,
// the output is unchanged.
void CalculatorTest::outputIgnoresTheLocale() {
    const Run plain = runCalculator({"inversa", "18", "-5", "12"});
    const Run plainTsv = runCalculator({"directa", "--tsv"}, "30 60 -45 20.5\n");

    const std::locale comma(std::locale::classic(), new CommaNumpunct);
    const std::locale previous = std::locale::global(comma);
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    out.imbue(comma);
    const int code = Calculator(in, out, err).run({"inversa", "18", "-5", "12"});
    std::istringstream tsvIn("30 60 -45 20.5\n");
    tsvIn.imbue(comma);
    std::ostringstream tsvOut;
    tsvOut.imbue(comma);
    const int tsvCode = Calculator(tsvIn, tsvOut, err).run({"directa", "--tsv"});
    std::locale::global(previous);

    QCOMPARE(code, 0);
    QCOMPARE(tsvCode, 0);
    QCOMPARE(QString::fromStdString(err.str()), QString());
    QCOMPARE(QString::fromStdString(out.str()), plain.out);
    QCOMPARE(QString::fromStdString(tsvOut.str()), plainTsv.out);
    QVERIFY(plainTsv.out.startsWith("30\t60\t-45\t20.5\t"));
}

void CalculatorTest::executable_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("code");

    QTest::newRow("help") << QStringList{"--help"} << QString() << 0;
    QTest::newRow("inversa") << QStringList{"inversa", "18", "0", "12"} << QString() << 0;
    QTest::newRow("directa") << QStringList{"directa", "0", "90", "-90", "0"} << QString() << 0;
    QTest::newRow("tsv with a bad line")
        << QStringList{"inversa", "--tsv"} << "18 0 12\n1 x 3\n0 0 27\n"
        << 1;
    QTest::newRow("bad argument") << QStringList{"directa", "0", "90", "-90"} << QString() << 1;
    QTest::newRow("unknown command") << QStringList{"ayuda"} << QString() << 2;
}

// The built program says the same as the logic it wraps and exits with its code.
void CalculatorTest::executable() {
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(int, code);

    QProcess process;
    process.start(QStringLiteral(CINEMATICA_CALC_PATH), args);
    QVERIFY(process.waitForStarted());
    process.write(input.toUtf8());
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), code);

    const Run expected = runCalculator(args, input);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), expected.out);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), expected.err);
}

QTEST_APPLESS_MAIN(CalculatorTest)
#include "CalculatorTest.moc"
