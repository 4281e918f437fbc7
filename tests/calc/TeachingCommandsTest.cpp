// The companion's commands for a class, run as a user runs them: explicar agrees with
// directa, ejercicio writes the same folder for the same seed and pictures that are the
// screens' (through dibujar), corregir marks and says so in its exit status; every
// failure has its status and one line.

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "Calculator.h"
#include "CalculatorRun.h"

using cinematica::Calculator;

namespace {

// Empty parts are dropped, so the final newline adds no entry and blank lines vanish. Sizes and
// indexes taken from the result count only lines with text.
QStringList lines(const QString& text) {
    return text.split('\n', Qt::SkipEmptyParts);
}

// Every file under the folder by its name, with its bytes.
QMap<QString, QByteArray> filesIn(const QString& folder) {
    // A QMap keeps its keys sorted, so two folders compare equal when names and bytes match,
    // whatever order the iterator visits them in. Without the Subdirectories flag only files
    // directly in the folder are read.
    QMap<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) {
            // QVERIFY can't be used here because it expands to a return without a value. qFail
            // marks the test as failed but does not leave the function, so the loop goes on.
            QTest::qFail(qPrintable("cannot read " + file.fileName()), __FILE__, __LINE__);
        }
        // The key is the bare name, without the folder, which is what lets folders "a" and "b" be
        // compared with each other.
        files.insert(it.fileName(), file.readAll());
    }
    return files;
}

QString readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable("cannot read " + path), __FILE__, __LINE__);
    }
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// Each slot runs one or more whole commands through runCalculator and judges them by the exit
// status, standard output and error text it returns. A slot with a _data twin runs once per row of
// that table. No state is shared between slots, and those that expect files to be written give the
// command a QTemporaryDir of their own.
class TeachingCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void explicarAgreesWithDirecta_data();
    void explicarAgreesWithDirecta();
    void explicarInversaAgreesWithInversa();
    void explicarDh();
    void ejercicioSameSeedSameFolder_data();
    void ejercicioSameSeedSameFolder();
    void ejercicioPicturesAreDibujars();
    void ejercicioThenCorregir();
    void ejercicioIntoAFile();
    void failures_data();
    void failures();
};

// The angles stay as text because they are handed on as command-line arguments; the rows cover
// negative values and decimals as well as whole degrees.
void TeachingCommandsTest::explicarAgreesWithDirecta_data() {
    QTest::addColumn<QStringList>("pose");
    QTest::newRow("worksheet") << QStringList{"30", "60", "-45", "20"};
    QTest::newRow("home") << QStringList{"0", "90", "-90", "0"};
    QTest::newRow("decimals") << QStringList{"-12.5", "100.25", "-33.3", "7.7"};
}

// Runs both commands on the same pose and compares the printed numbers as strings, so their
// rounding and number format have to agree too, not just their values.
void TeachingCommandsTest::explicarAgreesWithDirecta() {
    QFETCH(QStringList, pose);
    const Run directa = runCalculator(QStringList{"directa"} + pose);
    const Run explicar = runCalculator(QStringList{"explicar", "directa"} + pose);
    QCOMPARE(explicar.code, 0);
    QCOMPARE(explicar.err, QString());
    // directa's points, "(x, y, z)", are the last numbers of explicar's lines for them.
    const QRegularExpression point("\\((\\S+), (\\S+), (\\S+)\\)");
    // The row order matters: p picks both a row here and a line of directa's output, so directa
    // must print E, W and T as its first three non-blank lines.
    const QStringList names[] = {{"Ex", "Ey", "Ez"}, {"Wx", "Wy", "Wz"}, {"Tx", "Ty", "Tz"}};
    const QStringList directaLines = lines(directa.out);
    for (int p = 0; p < 3; ++p) {
        const QRegularExpressionMatch m = point.match(directaLines[p]);
        QVERIFY(m.hasMatch());
        for (int k = 0; k < 3; ++k) {
            // The multiline option makes ^ and $ match at each line of the output. The greedy ".*
            // = " runs to the last equals sign, so "   Ex = a = b = 3.0" captures 3.0, the result
            // and not a step on the way. A line with a single equals sign does not match.
            const QRegularExpression working("^   " + names[p][k] + " = .* = (\\S+)$",
                                             QRegularExpression::MultilineOption);
            const QRegularExpressionMatch w = working.match(explicar.out);
            QVERIFY2(w.hasMatch(), qPrintable(names[p][k]));
            // Group 0 is the whole match, so coordinate k is group k + 1.
            QCOMPARE(w.captured(1), m.captured(k + 1));
        }
    }
    const Run markdown =
        runCalculator(QStringList{"explicar", "directa"} + pose + QStringList{"--formato", "md"});
    QCOMPARE(markdown.code, 0);
    QVERIFY(markdown.out.startsWith("# Cinemática directa"));
}

// Rebuilds the line explicar should print from the pieces of inversa's output, then looks for it.
// The indexes fix inversa's layout: verdict, line with the candidate, then waist, shoulder, elbow
// and wrist, each with its value as the last word.
void TeachingCommandsTest::explicarInversaAgreesWithInversa() {
    // The screen's answer as explicar gives it is inversa's, to the hundredth of a degree.
    const Run inversa = runCalculator({"inversa", "18", "-5", "12"});
    const Run explicar =
        runCalculator({"explicar", "inversa", "18", "-5", "12", "--formato", "md"});
    QCOMPARE(explicar.code, 0);
    QCOMPARE(explicar.err, QString());
    const QStringList answer = lines(inversa.out);
    QCOMPARE(answer[0], QString("SI hay solución"));
    // Fields count from 0, so this is the second word of the line.
    const QString candidate = answer[1].section(' ', 1, 1);
    const QString expected =
        QString("- candidato %1: cintura %2°, hombro %3°, codo %4°, muñeca %5°")
            .arg(candidate, answer[2].section(' ', -1), answer[3].section(' ', -1),
                 answer[4].section(' ', -1), answer[5].section(' ', -1));
    // On a string list, contains compares whole entries, so extra text anywhere on the line makes
    // this fail.
    QVERIFY2(lines(explicar.out).contains(expected), qPrintable(explicar.out));
    QVERIFY(explicar.out.contains("## 4. Las otras soluciones"));
}

void TeachingCommandsTest::explicarDh() {
    const Run text = runCalculator({"explicar", "dh"});
    QCOMPARE(text.code, 0);
    // Each " +" means one or more spaces, not a plus sign, so column widths may change freely. The
    // newlines at both ends pin the match to a complete row.
    QVERIFY(text.out.contains(QRegularExpression("\\n2 hombro +hombro +0 +12 +0° +45° a 120°\\n")));
    // The option is joined to its value with "=" here, while the other tests pass them as two
    // arguments, so both spellings are exercised.
    const Run markdown = runCalculator({"explicar", "dh", "--formato=md"});
    QCOMPARE(markdown.code, 0);
    QVERIFY(markdown.out.contains("| 1 cintura | 90° − cintura | 0 | 0 | 90° | -45° a 45° |\n"));
}

void TeachingCommandsTest::ejercicioSameSeedSameFolder_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("format");
    QTest::newRow("directa, png") << "directa"
                                  << "png";
    QTest::newRow("inversa, svg") << "inversa"
                                  << "svg";
}

void TeachingCommandsTest::ejercicioSameSeedSameFolder() {
    QFETCH(QString, kind);
    QFETCH(QString, format);
    QTemporaryDir dir;
    // Runs the command for one seed and returns the folder's contents. Each call needs a new name,
    // or files of an earlier run would be mixed into the result.
    const auto sheet = [&](const QString& name, const QString& seed) {
        const Run run = runCalculator({"ejercicio", kind, "--semilla", seed, "--cuantos", "6",
                                       "--formato", format, "-o", dir.filePath(name) + "/"});
        if (run.code != 0 || !run.err.isEmpty()) {
            QTest::qFail(qPrintable(run.err), __FILE__, __LINE__);
        }
        return filesIn(dir.filePath(name));
    };
    const QMap<QString, QByteArray> first = sheet("a", "31");
    // The folders differ in name, so equality also shows that no file's contents depend on where
    // the sheet is written. The next check, with another seed, would fail if the seed were
    // ignored.
    QCOMPARE(sheet("b", "31"), first);
    QVERIFY(sheet("c", "32") != first);

    // What the sheet holds: the questions, the keys, the blank answers and a picture for
    // every case (directa) or every case with a solution (inversa), each one linked.
    for (const char* name : {"hoja.md", "clave.tsv", "clave.md", "respuestas.tsv"}) {
        QVERIFY2(first.contains(name), name);
    }
    // Pictures are linked from the questions for directa but from the key for inversa. Both names
    // were found present just above, so the lookup can't yield an empty default.
    const QString linking = QString::fromUtf8(first[kind == "directa" ? "hoja.md" : "clave.md"]);
    // Matches a Markdown image and captures its target: "![x](caso-02.png)" gives "caso-02.png".
    const QRegularExpression image("!\\[[^\\]]*\\]\\(([^)]+)\\)");
    int linked = 0;
    for (auto it = image.globalMatch(linking); it.hasNext(); ++linked) {
        const QString target = it.next().captured(1);
        QVERIFY2(first.contains(target), qPrintable(target));
        QVERIFY(target.endsWith("." + format));
    }
    // The loop showed that every link has its file; comparing counts covers the other direction,
    // since a picture without a link makes this number larger, provided no target is linked twice.
    const qsizetype pictures =
        std::count_if(first.keyBegin(), first.keyEnd(),
                      [&](const QString& f) { return f.endsWith("." + format); });
    QCOMPARE(linked, pictures);
    // The tab ties the text to the start of a field. Only inversa uses this count, as its cases
    // without a solution get no picture; directa must have all 6.
    const qsizetype solved = lines(QString::fromUtf8(first["clave.tsv"])).filter("\tSI hay").size();
    QCOMPARE(pictures, kind == "directa" ? 6 : solved);
}

void TeachingCommandsTest::ejercicioPicturesAreDibujars() {
    // The question's picture of a pose is dibujar's picture of it, which is the screen's.
    QTemporaryDir dir;
    // No format is given, so this also relies on png being the default, as the file name read
    // below shows.
    QCOMPARE(runCalculator({"ejercicio", "directa", "--semilla", "4", "--cuantos", "2", "-o",
                            dir.filePath("hoja")})
                 .code,
             0);
    const QStringList key = lines(readAll(dir.filePath("hoja/clave.tsv")));
    // One heading line and two cases, so key[2] is the second case, the one pictured in
    // caso-02.png.
    QCOMPARE(key.size(), 3);
    const QStringList second = key[2].split('\t');
    // Fields 1 to 4 of the key are the pose, passed on exactly as written. The byte comparison
    // below therefore needs the key to carry enough digits to redraw the same picture.
    const Run drawn = runCalculator(
        {"dibujar", second[1], second[2], second[3], second[4], "-o", dir.filePath("dibujo.png")});
    QCOMPARE(drawn.code, 0);
    QFile a(dir.filePath("hoja/caso-02.png")), b(dir.filePath("dibujo.png"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
}

// No seed is passed, so the checks must hold for whatever cases come out. The key marked against
// itself gives full marks; the blank answer sheet gives none.
void TeachingCommandsTest::ejercicioThenCorregir() {
    QTemporaryDir dir;
    QCOMPARE(
        runCalculator({"ejercicio", "inversa", "--cuantos", "5", "-o", dir.filePath("h")}).code, 0);
    const QString key = dir.filePath("h/clave.tsv");
    const Run itself = runCalculator({"corregir", key, key});
    QCOMPARE(itself.code, 0);
    QCOMPARE(itself.err, QString());
    // Five case lines and the total.
    QCOMPARE(lines(itself.out).size(), 6);
    QCOMPARE(lines(itself.out).last(), QString("Total: 5 de 5 bien"));

    const Run blank = runCalculator({"corregir", key, dir.filePath("h/respuestas.tsv")});
    // Status 6 comes with a complete report on standard output: the files were read, but the
    // answers were not all right.
    QCOMPARE(blank.code, 6);
    QCOMPARE(lines(blank.out).last(), QString("Total: 0 de 5 bien"));
    // Either verdict is accepted because the cases are not fixed by a seed. One digit is enough
    // for the case number with 5 cases.
    QCOMPARE(lines(blank.out)
                 .filter(QRegularExpression("^caso \\d: mal: solución sin respuesta, "
                                            "se esperaba (SI|NO) hay solución"))
                 .size(),
             5);
}

void TeachingCommandsTest::ejercicioIntoAFile() {
    // -o names a file that is there: nothing is written beside it or over it.
    QTemporaryDir dir;
    QFile file(dir.filePath("hoja"));
    // The text has three letters but four bytes, as "í" takes two in UTF-8, and write returns
    // bytes.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mío") == 4);
    // Closing flushes the bytes to disk before the command runs and the file is read again.
    file.close();
    const Run run = runCalculator({"ejercicio", "directa", "-o", dir.filePath("hoja")});
    QCOMPARE(run.code, 4);
    QCOMPARE(lines(run.err).size(), 1);
    // Only the ending is compared, since the temporary folder's path changes from run to run.
    QVERIFY(run.err.endsWith(": no es una carpeta\n"));
    QCOMPARE(readAll(dir.filePath("hoja")), QString("mío"));
    // Hidden entries are listed too, so a leftover dot file would also be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"hoja"});
}

// Messages are given without the program's prefix, which failures() adds. In these rows status 1
// goes with a bad or missing number and an unreadable file, and status 2 with a wrong command,
// kind or option.
void TeachingCommandsTest::failures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("explicar nothing")
        << QStringList{"explicar"} << 2 << "explicar necesita qué: directa, inversa o dh (--help)";
    QTest::newRow("explicar what") << QStringList{"explicar", "todo"} << 2
                                   << "explicar: \"todo\" no es directa, inversa ni dh (--help)";
    QTest::newRow("explicar bad number") << QStringList{"explicar", "directa", "1", "2", "x", "4"}
                                         << 1 << "argumento 3 (codo): \"x\" no es un número";
    QTest::newRow("explicar inversa short") << QStringList{"explicar", "inversa", "18", "0"} << 1
                                            << "argumento 3 (z): falta (se esperan 3 argumentos)";
    QTest::newRow("todas with a picture")
        << QStringList{"inversa", "--todas", "18", "0", "12", "-o", "x.png"} << 2
        << "--todas no vale con -o: el dibujo es el de la primera solución, la de la pantalla";
    QTest::newRow("explicar bad format") << QStringList{"explicar", "dh", "--formato", "pdf"} << 2
                                         << "--formato: \"pdf\" no es texto, md ni html";
    QTest::newRow("explicar dh numbers")
        << QStringList{"explicar", "dh", "3"} << 2 << "explicar dh no lleva números: sobra \"3\"";
    QTest::newRow("ejercicio no folder")
        << QStringList{"ejercicio", "directa"} << 2 << "ejercicio necesita -o CARPETA/ (--help)";
    QTest::newRow("ejercicio kind") << QStringList{"ejercicio", "dh", "-o", "x/"} << 2
                                    << "ejercicio: \"dh\" no es directa ni inversa (--help)";
    // 0 here and 101 in the next row lie just outside the accepted range of 1 to 100.
    QTest::newRow("ejercicio none")
        << QStringList{"ejercicio", "directa", "--cuantos", "0", "-o", "x/"} << 2
        << "--cuantos: \"0\" no es un número entero de 1 a 100";
    QTest::newRow("ejercicio too many")
        << QStringList{"ejercicio", "directa", "--cuantos", "101", "-o", "x/"} << 2
        << "--cuantos: \"101\" no es un número entero de 1 a 100";
    // "-1" must be taken as the option's value, not as another option, for this message to appear.
    QTest::newRow("ejercicio seed")
        << QStringList{"ejercicio", "directa", "--semilla", "-1", "-o", "x/"} << 2
        << "--semilla: \"-1\" no es un número entero de 0 a 9999999";
    // The empty message leaves the wording unchecked; status, empty output and the single error
    // line still are.
    QTest::newRow("ejercicio gripper")
        << QStringList{"ejercicio", "directa", "--pinza", "cerrada", "-o", "x/"} << 2 << "";
    QTest::newRow("corregir one file") << QStringList{"corregir", "clave.tsv"} << 2
                                       << "corregir necesita CLAVE y RESPUESTAS (--help)";
    // Neither file exists, so the message also fixes that the key is the one reported.
    QTest::newRow("corregir missing key")
        << QStringList{"corregir", "no-hay-clave.tsv", "no-hay.tsv"} << 1
        << "no se pudo leer \"no-hay-clave.tsv\": no existe";
}

void TeachingCommandsTest::failures() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const Run run = runCalculator(args);
    QCOMPARE(run.code, code);
    // A failed command must leave standard output empty, so no partial result can be taken for an
    // answer.
    QCOMPARE(run.out, QString());
    QCOMPARE(lines(run.err).size(), 1);
    if (!message.isEmpty()) {
        QCOMPARE(run.err, "cinematica-calc: " + message + "\n");
    }
    // Nothing is written for a command that failed on its arguments.
    QVERIFY(!QDir("x").exists());
}

// QTEST_MAIN creates an application object before the slots run, unlike the QTEST_APPLESS_MAIN of
// the model tests. The .moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TeachingCommandsTest)
#include "TeachingCommandsTest.moc"
