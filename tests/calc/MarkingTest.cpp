// Marking: a key marks itself all right and a copy with some answers changed has exactly
// those cases wrong; answers are compared at the screens' rounding; what a student's
// spreadsheet does to a file is forgiven, and what cannot be read is named.

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include "ExerciseSheet.h"
#include "Marking.h"

using cinematica::ExerciseSheet;
using Kind = cinematica::ExerciseSheet::Kind;

namespace {

// Flattens the outcome of one marking run, marks or error, into plain values that the tests below
// can compare. The tests build a key and an answer text, either from a generated sheet or by hand,
// and pass both through mark(). They then check the count of right cases, the report's wording, or
// the numbers that wrongCases() reads back out of the report. cellsOf() and tsvOf() take a
// generated key apart and put it together again, so that a test can alter single cells in between.
// The rounding of decimal texts is tested on its own at the end, without any sheet.
struct Marked {
    bool ok;
    QString report;  // the marks, or the error's message
    int status;      // the error's exit status, 0 when marked
    // Cases marked right; it is 0 on an error too, so ok has to be looked at first.
    int right;
};

// The two file names are fixed because the expected messages further down quote them: "clave.tsv"
// for a fault in the key, "respuestas.tsv" for one in the answers.
Marked mark(const std::string& key, const std::string& answers) {
    const auto m = cinematica::markAnswers(key, "clave.tsv", answers, "respuestas.tsv");
    if (!m) {
        return {false, QString::fromStdString(m.error().message), m.error().status, 0};
    }
    return {true, QString::fromStdString(m->report), 0, m->right};
}

// The key's lines split into cells, header first.
std::vector<std::vector<std::string>> cellsOf(const std::string& tsv) {
    std::vector<std::vector<std::string>> rows;
    // Skipping empty parts drops the piece after the last newline. With the header at index 0, row
    // n is then the nth case, which changedCasesAreWrong() relies on when it indexes rows by case
    // number.
    for (const QString& line : QString::fromStdString(tsv).split('\n', Qt::SkipEmptyParts)) {
        std::vector<std::string> cells;
        // Empty cells are kept here, unlike empty lines above, so that a blank cell does not shift
        // the columns after it.
        for (const QString& cell : line.split('\t')) {
            cells.push_back(cell.toStdString());
        }
        rows.push_back(cells);
    }
    return rows;
}

// The reverse of cellsOf(): cells joined by tabs, and a newline after every row, the last one
// included.
std::string tsvOf(const std::vector<std::vector<std::string>>& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            out += (i == 0 ? "" : "\t") + row[i];
        }
        out += '\n';
    }
    return out;
}

// The cases the report marks wrong, by number.
QList<int> wrongCases(const QString& report) {
    QList<int> wrong;
    // Without the multiline option ^ would match only at the start of the whole report, and at
    // most one case would be found.
    const QRegularExpression line("^caso (\\d+): mal", QRegularExpression::MultilineOption);
    // Matches come in the report's order, which the callers compare with an ascending list.
    for (auto it = line.globalMatch(report); it.hasNext();) {
        wrong << it.next().captured(1).toInt();
    }
    return wrong;
}

}  // namespace

// Qt Test runs each private slot as a test; one with a twin ending in _data runs once per row of
// that twin's table, and QFETCH reads the row's columns by name.
class MarkingTest : public QObject {
    Q_OBJECT
  private slots:
    void keyMarksItselfRight_data();
    void keyMarksItselfRight();
    void changedCasesAreWrong_data();
    void changedCasesAreWrong();
    void atTheScreensRounding_data();
    void atTheScreensRounding();
    void forgivesWhatSpreadsheetsDo();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void roundsDecimalTexts_data();
    void roundsDecimalTexts();
};

void MarkingTest::keyMarksItselfRight_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("seed");
    QTest::newRow("directa 1") << Kind::Directa << 1;
    QTest::newRow("directa 77") << Kind::Directa << 77;
    QTest::newRow("inversa 1") << Kind::Inversa << 1;
    QTest::newRow("inversa 77") << Kind::Inversa << 77;
}

void MarkingTest::keyMarksItselfRight() {
    QFETCH(Kind, kind);
    QFETCH(int, seed);
    const ExerciseSheet sheet(kind, static_cast<std::uint64_t>(seed), 40);
    const Marked m = mark(sheet.keyTsv(), sheet.keyTsv());
    QVERIFY2(m.ok, qPrintable(m.report));
    QCOMPARE(m.right, 40);
    QVERIFY(wrongCases(m.report).isEmpty());
    QVERIFY(m.report.endsWith("Total: 40 de 40 bien\n"));
    // And the blank template is all wrong, every case without an answer.
    const Marked blank = mark(sheet.keyTsv(), sheet.answerTemplate());
    QVERIFY2(blank.ok, qPrintable(blank.report));
    // Missing answers count as wrong, not as unreadable: the run itself succeeds with no case
    // right.
    QCOMPARE(blank.right, 0);
    QCOMPARE(wrongCases(blank.report).size(), 40);
}

void MarkingTest::changedCasesAreWrong_data() {
    QTest::addColumn<Kind>("kind");
    // Each change: the case (1-based), the column, the new cell.
    QTest::addColumn<QList<int>>("cases");
    // Columns count from 0, the case number being column 0, so x, y, z are 5, 6, 7 in a directa
    // row and the four angles are 5 to 8 in an inversa row. The three lists run in parallel: entry
    // i of each makes one change.
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QStringList>("cells");
    // directa: caso cintura hombro codo muñeca x y z
    QTest::newRow("directa, one tenth off in x and z")
        << Kind::Directa << QList<int>{2, 5} << QList<int>{5, 7} << QStringList{"+0.1", "-0.1"};
    QTest::newRow("directa, y blank")
        << Kind::Directa << QList<int>{9} << QList<int>{6} << QStringList{""};
    // Both changes fall in case 3, so only one case is expected to be wrong.
    QTest::newRow("directa, x and y swapped")
        << Kind::Directa << QList<int>{3, 3} << QList<int>{5, 6} << QStringList{"y", "x"};
    // inversa: caso x y z solución cintura hombro codo muñeca
    QTest::newRow("inversa, one degree off")
        << Kind::Inversa << QList<int>{1, 4} << QList<int>{7, 8} << QStringList{"+1", "-1"};
    QTest::newRow("inversa, verdict turned")
        << Kind::Inversa << QList<int>{1, 3} << QList<int>{4, 4} << QStringList{"turn", "turn"};
}

void MarkingTest::changedCasesAreWrong() {
    QFETCH(Kind, kind);
    QFETCH(QList<int>, cases);
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, cells);
    const ExerciseSheet sheet(kind, 11, 12);
    auto rows = cellsOf(sheet.keyTsv());
    // Kept untouched for two uses: the swap reads its cells from here, since x in rows is already
    // overwritten when y is set, and the changed rows are found by comparing with it.
    const auto original = rows;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        std::vector<std::string>& row = rows[static_cast<std::size_t>(cases[i])];
        const auto column = static_cast<std::size_t>(columns[i]);
        const QString how = cells[i];
        if (how == "+0.1" || how == "-0.1" || how == "+1" || how == "-1") {
            const double step = how.toDouble();
            // std::stod throws on a cell without a number, so the cases picked in the table must
            // hold one in that column of this sheet.
            const double value = std::stod(row[column]) + step;
            // Written back with the decimals of its kind: none for a step of one degree, so -45
            // becomes "-44", and one for a tenth, so 11.1 becomes "11.2".
            row[column] =
                QString::number(value, 'f', step == 1 || step == -1 ? 0 : 1).toStdString();
        } else if (how == "x" || how == "y") {
            row[column] = original[static_cast<std::size_t>(cases[i])][how == "x" ? 5 : 6];
        } else if (how == "turn") {
            const bool found = row[column].starts_with("SI");
            row[column] = found ? "NO hay solución" : "SI hay solución";
            // A case turned to SI needs all nine cells, so the angles are filled with zeros. One
            // turned to NO keeps the angles it had, and the answers must still be readable.
            if (!found) {
                row.resize(9);
                row[5] = row[6] = row[7] = row[8] = "0";
            }
        } else {
            row[column] = how.toStdString();
        }
    }
    // Worked out from the rows, not copied from the cases column: two changes in one case count
    // once, and a swap of equal values counts as no change. The result is ascending, as
    // wrongCases() should give it.
    QList<int> changed;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r] != original[r]) {
            changed << static_cast<int>(r);
        }
    }
    // Guards against a table row that changes nothing, which would leave the test checking an
    // unaltered key.
    QVERIFY(!changed.isEmpty());
    const Marked m = mark(sheet.keyTsv(), tsvOf(rows));
    QVERIFY2(m.ok, qPrintable(m.report));
    QCOMPARE(wrongCases(m.report), changed);
    QCOMPARE(m.right, 12 - static_cast<int>(changed.size()));
}

void MarkingTest::atTheScreensRounding_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    // Against a key of x 11.1 (directa) ...
    QTest::newRow("as shown") << "11.1" << true;
    QTest::newRow("more decimals, rounding to it") << "11.1062" << true;
    // Any digit beyond the half decides it: 110.500001 tenths goes up to 111, which is the key's
    // 11.1.
    QTest::newRow("just above the half below") << "11.0500001" << true;
    // 11.05 is 110.5 tenths, halfway between 110 and 111; the even one is 110, so it reads as 11.0
    // and misses the key.
    QTest::newRow("a half, to the even 11.0") << "11.05" << false;
    // 111.5 tenths goes to the even 112, that is 11.2, although cutting off the last digit would
    // have matched.
    QTest::newRow("a half, to the even 11.2") << "11.15" << false;
    QTest::newRow("decimal comma") << "11,1" << true;
    QTest::newRow("trailing zeros") << "11.100" << true;
    QTest::newRow("one tenth off") << "11.2" << false;
    QTest::newRow("whole") << "11" << false;
}

void MarkingTest::atTheScreensRounding() {
    QFETCH(QString, answer);
    QFETCH(bool, right);
    const std::string key =
        "caso\tcintura\thombro\tcodo\tmuñeca\tx\ty\tz\n1\t30\t60\t-45\t20\t11.1\t19.2\t17.6\n";
    // The answers carry no header, and only x varies; the other cells repeat the key.
    const Marked m = mark(key, "1\t30\t60\t-45\t20\t" + answer.toStdString() + "\t19.2\t17.6\n");
    QVERIFY2(m.ok, qPrintable(m.report));
    QCOMPARE(m.right, right ? 1 : 0);
    if (!right) {
        QVERIFY2(m.report.contains("caso 1: mal: x "), qPrintable(m.report));
        QVERIFY2(m.report.contains("se esperaba 11.1"), qPrintable(m.report));
    }
    // Angles to whole degrees, half to even, on what the student wrote.
    const std::string inverse =
        "caso\tx\ty\tz\tsolución\tcintura\thombro\tcodo\tmuñeca\n1\t18\t0\t12\tSI hay "
        "solución\t0\t90\t-88\t-5\n";
    // All four angles round to the key's: 0.3 to 0, 89.92 to 90, -87.71 to -88 and -4.98 to -5.
    // The short lower-case verdict is accepted as well.
    QCOMPARE(mark(inverse, "1\t18\t0\t12\tsi\t0.3\t89.92\t-87.71\t-4.98\n").right, 1);
    // 90.5 is a half and goes to the even 90, so it is right; 88.5 on the next line goes to 88 and
    // is wrong.
    QCOMPARE(mark(inverse, "1\t18\t0\t12\tSI\t0\t90.5\t-88\t-5\n").right, 1);
    QCOMPARE(mark(inverse, "1\t18\t0\t12\tSI\t0\t88.5\t-88\t-5\n").right, 0);
    QCOMPARE(mark(inverse, "1\t18\t0\t12\tNO\n").right, 0);
}

void MarkingTest::forgivesWhatSpreadsheetsDo() {
    const ExerciseSheet sheet(Kind::Inversa, 8, 9);
    // Spaces for tabs, spaces around the cells, Windows line ends, blank lines, no
    // header, decimal commas, the short verdicts, the cases in another order.
    std::string answers = "\r\n\n";
    const auto rows = cellsOf(sheet.keyTsv());
    // Runs from the last case down to 1, which reverses the order and leaves out the header at
    // index 0. Stopping at 1 also keeps the unsigned index from passing below zero.
    for (std::size_t r = rows.size() - 1; r >= 1; --r) {
        std::string line;
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            std::string cell = rows[r][i];
            if (cell == "SI hay solución") {
                // The long verdict has spaces inside it, so it is kept only on odd rows, which are
                // separated by tabs. Even rows are separated by spaces alone and get the one-word
                // form.
                cell = r % 2 == 0 ? "sí" : "SI hay solución";
            } else if (cell == "NO hay solución") {
                cell = "no";
            }
            // Only the angles, from column 5 on, get the decimal comma: 90 becomes "90,0", the
            // same value. Empty cells stay empty, as a lone ",0" would turn a blank into text.
            if (i >= 5 && !cell.empty()) {
                cell += ",0";
            }
            line += (i == 0 ? " " : r % 2 == 0 ? "  " : "\t ") + cell + " ";
        }
        answers += line + "\r\n\n";
    }
    const Marked m = mark(sheet.keyTsv(), answers);
    QVERIFY2(m.ok, qPrintable(m.report));
    QVERIFY2(m.report.endsWith("Total: 9 de 9 bien\n"), qPrintable(m.report));
}

void MarkingTest::refusesWhatItCannotRead_data() {
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number")
        << "1\t30\t60\t-45\t20\t11.a\t19.2\t17.6\n"
        << "respuestas.tsv, línea 1: campo 6 (x): \"11.a\" no es un número";
    QTest::newRow("exponent") << "\n1\t30\t60\t-45\t20\t1e1\t19.2\t17.6\n"
                              << "respuestas.tsv, línea 2: campo 6 (x): \"1e1\" no es un número";
    QTest::newRow("case not in the key")
        << "2\t30\t60\t-45\t20\t11.1\t19.2\t17.6\n"
        << "respuestas.tsv, línea 1: el caso 2 no está en la clave";
    // The second line leaves the pose cells blank and is still refused as a repeat, with the line
    // of the first one named.
    QTest::newRow("case twice") << "1\t30\t60\t-45\t20\t11.1\t19.2\t17.6\n1\t\t\t\t\t11.1\n"
                                << "respuestas.tsv, línea 2: el caso 1 ya estaba en la línea 1";
    // The cells given in the exercise must agree with the key, so that answers to a different pose
    // are not marked against this one.
    QTest::newRow("another pose")
        << "1\t30\t61\t-45\t20\t11.1\t19.2\t17.6\n"
        << "respuestas.tsv, línea 1: campo 3 (hombro): el caso 1 de la clave tiene 60, no 61";
    QTest::newRow("a cell too many")
        << "1\t30\t60\t-45\t20\t11.1\t19.2\t17.6\t3\n"
        << "respuestas.tsv, línea 1: campo 9: sobra \"3\" (se esperan 8 campos)";
    QTest::newRow("no case number") << "uno\t30\t60\t-45\t20\t11.1\t19.2\t17.6\n"
                                    << "respuestas.tsv, línea 1: campo 1 (caso): \"uno\" no es "
                                       "un número de caso";
    // This header has nine columns, the inversa ones, while the key in the test below is a directa
    // one with eight.
    QTest::newRow("another sheet's header")
        << "caso\tx\ty\tz\tsolución\tcintura\thombro\tcodo\tmuñeca\n"
        << "respuestas.tsv: la cabecera no es la de la clave (8 columnas)";
}

void MarkingTest::refusesWhatItCannotRead() {
    QFETCH(QString, answers);
    QFETCH(QString, message);
    const std::string key =
        "caso\tcintura\thombro\tcodo\tmuñeca\tx\ty\tz\n1\t30\t60\t-45\t20\t11.1\t19.2\t17.6\n";
    const Marked m = mark(key, answers.toStdString());
    QVERIFY2(!m.ok, qPrintable(m.report));
    QCOMPARE(m.report, message);
    QCOMPARE(m.status, 1);
    // A key is held to the same reading, and must give every answer.
    const Marked badKey = mark("1\t30\t60\t-45\t20\t11.1\t\t17.6\n", "");
    QVERIFY(!badKey.ok);
    QCOMPARE(badKey.report, QString("clave.tsv, línea 1: campo 7 (y): falta"));
}

void MarkingTest::roundsDecimalTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    // The rounded value as a whole number of units of the last decimal kept: 12.25 to one decimal
    // is 122, meaning 12.2.
    QTest::addColumn<qlonglong>("expected");
    QTest::addColumn<bool>("readable");
    QTest::newRow("half down to even") << "12.25" << 1 << 122LL << true;
    // 123.5 tenths goes to the even 124. The tie has to be judged on the written digits, since
    // 12.35 has no exact binary form.
    QTest::newRow("half up to even") << "12.35" << 1 << 124LL << true;
    QTest::newRow("negative half") << "-12.25" << 1 << -122LL << true;
    QTest::newRow("past the half") << "12.2500001" << 1 << 123LL << true;
    QTest::newRow("below the half") << "12.2499999" << 1 << 122LL << true;
    QTest::newRow("to zero") << "0.05" << 1 << 0LL << true;
    QTest::newRow("plus sign") << "+3" << 0 << 3LL << true;
    QTest::newRow("comma, half to even") << "13,5" << 0 << 14LL << true;
    QTest::newRow("no whole part") << ".75" << 1 << 8LL << true;
    QTest::newRow("leading zeros") << "0007.2" << 1 << 72LL << true;
    // Missing decimals are filled with zeros: 3 to two decimals is 300 hundredths.
    QTest::newRow("padded") << "3" << 2 << 300LL << true;
    // From here on the texts are unreadable, and the expected 0 is only a filler that is not
    // compared.
    QTest::newRow("exponent") << "1e5" << 0 << 0LL << false;
    QTest::newRow("empty") << "" << 0 << 0LL << false;
    QTest::newRow("point alone") << "." << 0 << 0LL << false;
    QTest::newRow("two signs") << "--1" << 0 << 0LL << false;
    QTest::newRow("space inside") << "1 2" << 0 << 0LL << false;
    // Sixteen digits would still fit in a long long; the function refuses them all the same.
    QTest::newRow("too many digits") << "1234567890123456" << 0 << 0LL << false;
}

void MarkingTest::roundsDecimalTexts() {
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(qlonglong, expected);
    QFETCH(bool, readable);
    const std::optional<long long> value = cinematica::roundedDecimal(text.toStdString(), decimals);
    QCOMPARE(value.has_value(), readable);
    // The value may be dereferenced only when there is one; the comparison above has already
    // settled whether there should be.
    if (readable) {
        QCOMPARE(*value, expected);
    }
}

// No application object is created, as these tests work on texts alone and need neither an event
// loop nor a screen.
QTEST_APPLESS_MAIN(MarkingTest)
#include "MarkingTest.moc"
