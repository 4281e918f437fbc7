// Exercise sheets: the same seed gives the same sheet, byte for byte, from a generator
// whose sequence is fixed; the cases can be set on the screens' bars; the key holds the
// screens' answers; inverse sheets mix targets with and without a solution.

#include <QApplication>
#include <QTest>

#include <set>

#include "AngleConversion.h"
#include "BarRanges.h"
#include "ExerciseSheet.h"
#include "ForwardKinematics.h"
#include "InverseSearch.h"
#include "Readout.h"
#include "ScreenSet.h"
#include "SeededRandom.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmDirecta.h"
#include "frmInversa.h"

using cinematica::ExerciseSheet;
using Kind = cinematica::ExerciseSheet::Kind;

namespace {

// Joins the four texts a sheet can give, so that one comparison of two strings covers questions,
// both keys and the answer template. A change in any one of them shows up as a difference.
std::string everything(const ExerciseSheet& sheet) {
    return sheet.questions("png") + sheet.keyTsv() + sheet.keyMarkdown("svg") +
           sheet.answerTemplate();
}

// Both ends count as inside: for {-3, 4} the values -3 and 4 pass, while -4 and 5 fail.
bool within(int value, cinematica::WholeRange range) {
    return value >= range.lowest && value <= range.highest;
}

// A failed check returns from this helper only, so the caller goes on to its next bar. The null
// check has to come first because the lines after it use the pointer. The name is read as UTF-8,
// which "vsmuñeca" needs.
void compareBar(QWidget& screen, const char* name, cinematica::WholeRange range) {
    auto* bar = screen.findChild<cinematica::VerticalBar*>(QString::fromUtf8(name));
    QVERIFY2(bar != nullptr, name);
    QCOMPARE(bar->bottomEnd(), range.lowest);
    QCOMPARE(bar->topEnd(), range.highest);
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the rows for the slot of the same name, which then runs once per row.
class ExerciseSheetTest : public QObject {
    Q_OBJECT
  private slots:
    void generatorIsSplitMix64();
    void generatorStaysInRange();
    void sameSeedSameSheet_data();
    void sameSeedSameSheet();
    void casesFitTheBars_data();
    void casesFitTheBars();
    void keyHoldsTheScreensAnswers();
    void inverseSheetsMixReachableAndNot();
    void barRangesAreTheScreens();
};

void ExerciseSheetTest::generatorIsSplitMix64() {
    // The reference implementation's first outputs for this seed: the sequence is the
    // published one, not something a compiler or library could change.
    cinematica::SeededRandom random(1234567);
    // Each call moves the generator on, so these three checks depend on their order and on nothing
    // being drawn before them.
    QCOMPARE(random.next(), 6457827717110365317u);
    QCOMPARE(random.next(), 3203168211198807973u);
    QCOMPARE(random.next(), 9817491932198370423u);
}

void ExerciseSheetTest::generatorStaysInRange() {
    cinematica::SeededRandom random(99);
    std::set<int> seen;
    // With 2000 draws over eight values, a fair generator practically cannot miss one. The seed is
    // fixed, so the outcome is the same on each run.
    for (int i = 0; i < 2000; ++i) {
        const int v = random.within({-3, 4});
        QVERIFY(v >= -3 && v <= 4);
        seen.insert(v);
    }
    // From -3 to 4 there are 4 + 3 + 1 = 8 whole numbers. The check in the loop keeps others out,
    // so a size of 8 means that each was drawn.
    QCOMPARE(seen.size(), std::size_t{8});  // both ends are drawn
    // A range of a single value is allowed and has to give that value.
    QCOMPARE(random.within({7, 7}), 7);
}

void ExerciseSheetTest::sameSeedSameSheet_data() {
    // The column's name and type must match the QFETCH in the tests that use these rows.
    QTest::addColumn<Kind>("kind");
    QTest::newRow("directa") << Kind::Directa;
    QTest::newRow("inversa") << Kind::Inversa;
}

void ExerciseSheetTest::sameSeedSameSheet() {
    QFETCH(Kind, kind);
    const std::string first = everything(ExerciseSheet(kind, 42, 12));
    // The sheet is built a second time from the same arguments, so anything carried over from the
    // first one would show here.
    QCOMPARE(everything(ExerciseSheet(kind, 42, 12)), first);
    QVERIFY(everything(ExerciseSheet(kind, 43, 12)) != first);
    // A shorter sheet of the same seed is where the longer one starts (the inverse
    // sheet's mix is drawn for its length, so only the forward one is a prefix).
    if (kind == Kind::Directa) {
        const auto few = ExerciseSheet(kind, 42, 5).cases();
        const auto many = ExerciseSheet(kind, 42, 12).cases();
        // The shorter sheet sets the bound: cases 0 to 4 are compared, and the other seven of the
        // longer sheet are left alone.
        for (std::size_t i = 0; i < few.size(); ++i) {
            QCOMPARE(few[i].given, many[i].given);
        }
    }
}

void ExerciseSheetTest::casesFitTheBars_data() {
    // The rows are the same two kinds, so a new kind added there is tested here too.
    sameSeedSameSheet_data();
}

void ExerciseSheetTest::casesFitTheBars() {
    QFETCH(Kind, kind);
    for (std::uint64_t seed : {0u, 1u, 7u, 1000u}) {
        // The largest sheet allowed is the hardest case for the check below that no two cases are
        // alike.
        const ExerciseSheet sheet(kind, seed, ExerciseSheet::kMaxCases);
        QCOMPARE(sheet.cases().size(), std::size_t{ExerciseSheet::kMaxCases});
        // The set keeps equal cases once, so a repeated one makes it smaller than the sheet. All
        // four numbers of a case count in the comparison.
        std::set<std::array<int, 4>> distinct;
        for (const ExerciseSheet::Case& c : sheet.cases()) {
            distinct.insert(c.given);
            if (kind == Kind::Directa) {
                QVERIFY(within(c.given[0], cinematica::kCinturaBar));
                QVERIFY(within(c.given[1], cinematica::kHombroBar));
                QVERIFY(within(c.given[2], cinematica::kCodoBar));
                QVERIFY(within(c.given[3], cinematica::kMunecaBar));
            } else {
                // In an inverse case the first three numbers are the target's x, y and z; in a
                // forward one the four are cintura, hombro, codo and muñeca.
                QVERIFY(within(c.given[0], cinematica::kTargetXBar));
                QVERIFY(within(c.given[1], cinematica::kTargetYBar));
                QVERIFY(within(c.given[2], cinematica::kTargetZBar));
            }
        }
        QCOMPARE(distinct.size(), sheet.cases().size());
    }
}

void ExerciseSheetTest::keyHoldsTheScreensAnswers() {
    const cinematica::NumberSymbols c;  // the plain one, with a point
    const ExerciseSheet forward(Kind::Directa, 5, 30);
    for (const ExerciseSheet::Case& k : forward.cases()) {
        // The cases hold whole degrees and the model takes radians, so the expected answer is
        // worked out here through the same conversion the program offers.
        const cinematica::JointPositions j = cinematica::CalcularArticulaciones(
            cinematica::degreesToRadians(k.given[0]), cinematica::degreesToRadians(k.given[1]),
            cinematica::degreesToRadians(k.given[2]), cinematica::degreesToRadians(k.given[3]));
        const std::vector<std::string> expected = {cinematica::tenthsText(j.Tx, c),
                                                   cinematica::tenthsText(j.Ty, c),
                                                   cinematica::tenthsText(j.Tz, c)};
        QCOMPARE(forward.answers(k), expected);
    }
    const ExerciseSheet inverse(Kind::Inversa, 5, 30);
    for (const ExerciseSheet::Case& k : inverse.cases()) {
        const cinematica::Solution s = cinematica::BuscarSolucion(static_cast<float>(k.given[0]),
                                                                  static_cast<float>(k.given[1]),
                                                                  static_cast<float>(k.given[2]));
        const std::vector<std::string> answers = inverse.answers(k);
        // The verdict is the first answer whether or not there is a solution. The four angles
        // after it are compared only when the search found one.
        QCOMPARE(answers[0], std::string(s.verdict()));
        if (s.found) {
            QCOMPARE(answers[1], cinematica::wholeDegreesText(s.teta0, c));
            QCOMPARE(answers[2], cinematica::wholeDegreesText(s.teta1, c));
            QCOMPARE(answers[3], cinematica::wholeDegreesText(s.teta2, c));
            QCOMPARE(answers[4], cinematica::wholeDegreesText(s.teta3, c));
        }
    }
    // The key's lines: the case, what was given, the answers, tab-separated.
    const std::string key = forward.keyTsv();
    QVERIFY(key.starts_with("caso\tcintura\thombro\tcodo\tmuñeca\tx\ty\tz\n"));
    const ExerciseSheet::Case& first = forward.cases()[0];
    const std::vector<std::string> a = forward.answers(first);
    const std::string line =
        "1\t" + std::to_string(first.given[0]) + "\t" + std::to_string(first.given[1]) + "\t" +
        std::to_string(first.given[2]) + "\t" + std::to_string(first.given[3]) + "\t" + a[0] +
        "\t" + a[1] + "\t" + a[2] + "\n";
    // The newline in front ties the match to the start of a row. Without it the search for "1\t"
    // could also match inside a row numbered 11.
    QVERIFY(key.find("\n" + line) != std::string::npos);
}

void ExerciseSheetTest::inverseSheetsMixReachableAndNot() {
    for (int count : {1, 2, 3, 10, 100}) {
        const ExerciseSheet sheet(Kind::Inversa, 3, count);
        int without = 0;
        for (const ExerciseSheet::Case& c : sheet.cases()) {
            without += c.solution.found ? 0 : 1;
            QCOMPARE(sheet.hasPicture(c), c.solution.found);
        }
        // The division drops the remainder: sheets of 1 and 2 cases have no target without a
        // solution, 3 has one, 10 has three and 100 has 33.
        QCOMPARE(without, count / 3);
    }
}

void ExerciseSheetTest::barRangesAreTheScreens() {
    cinematica::Variables variables;
    // Declared after the variables it is given, so it is destroyed before them.
    cinematica::ScreenSet screens(variables);
    compareBar(screens.directa(), "vsCintura", cinematica::kCinturaBar);
    compareBar(screens.directa(), "vshombro", cinematica::kHombroBar);
    compareBar(screens.directa(), "vscodo", cinematica::kCodoBar);
    compareBar(screens.directa(), "vsmuñeca", cinematica::kMunecaBar);
    compareBar(screens.inversa(), "vsX", cinematica::kTargetXBar);
    compareBar(screens.inversa(), "vsY", cinematica::kTargetYBar);
    compareBar(screens.inversa(), "vsZ", cinematica::kTargetZBar);
}

// The last test builds widgets, which need an application object; this macro creates one before
// the tests run.
QTEST_MAIN(ExerciseSheetTest)
#include "ExerciseSheetTest.moc"
