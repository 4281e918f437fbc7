/*
 * Draws a repeatable set of exercise cases from a seed and renders it as questions, as a key in
 * TSV and Markdown and as a blank answer table. The constructor does the drawing and solving and
 * fills cases_; the other methods are const and format what it stored, so they can be called in
 * any order. givenColumns, answerColumns and answers fix the layout of the tables and have to
 * change together.
 */
#include "ExerciseSheet.h"

#include <set>
#include <utility>

#include "AngleConversion.h"
#include "BarRanges.h"
#include "Readout.h"
#include "SeededRandom.h"

namespace cinematica {

namespace {

std::string tenths(float value) {
    return tenthsText(value, NumberSymbols{});
}

std::string wholeDegrees(double radians) {
    return wholeDegreesText(radians, NumberSymbols{});
}

// The separator goes between cells and not after the last. Empty cells keep theirs, so 3 and two
// empty cells joined by tabs give 3 and two tabs, and the columns stay in place.
std::string joined(const std::vector<std::string>& cells, const char* separator) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += (i == 0 ? "" : separator) + cells[i];
    }
    return line;
}

}  // namespace

// The sequence of draws is part of the result: one more draw, or the same ones in another order,
// gives a different sheet for the same seed.
ExerciseSheet::ExerciseSheet(Kind kind, std::uint64_t seed, int count) : kind_(kind), seed_(seed) {
    SeededRandom random(seed);
    std::set<std::array<int, 4>> used;
    // Inverse sheets ask about two reachable targets for each unreachable one, in an
    // order drawn from the seed; most targets of the bars are out of reach.
    std::vector<bool> reachable(static_cast<std::size_t>(count));
    // Marks every third place as unreachable: of 10 cases, places 2, 5 and 8 counted from 0, so 7
    // reachable and 3 not. A sheet of one or two cases has no unreachable one.
    for (std::size_t i = 0; i < reachable.size(); ++i) {
        reachable[i] = i % 3 != 2;
    }
    // A Fisher-Yates shuffle from the last place down: j falls between 0 and i - 1, and the two
    // marks change places, so their numbers stay the same. The test of the kind in the condition
    // keeps direct sheets from spending any draws here.
    for (std::size_t i = reachable.size(); kind == Kind::Inversa && i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.within({0, static_cast<int>(i) - 1}));
        // Copied into a real bool: with auto this would be a proxy into the vector<bool>, and the
        // next line would change it.
        const bool kept = reachable[i - 1];
        reachable[i - 1] = reachable[j];
        reachable[j] = kept;
    }
    for (int n = 1; n <= count; ++n) {
        Case c;
        c.number = n;
        // Redraws until the case is new to the sheet and, for an inverse one, as reachable as its
        // shuffled mark demands. There is no limit on the tries, so count must stay below the
        // number of distinct cases that the bars can give.
        do {
            if (kind == Kind::Directa) {
                // A braced list is evaluated from left to right, which fixes the draws in joint
                // order. As arguments of a function call their order would be left to the
                // compiler.
                c.given = {random.within(kCinturaBar), random.within(kHombroBar),
                           random.within(kCodoBar), random.within(kMunecaBar)};
                c.joints = CalcularArticulaciones(
                    degreesToRadians(c.given[0]), degreesToRadians(c.given[1]),
                    degreesToRadians(c.given[2]), degreesToRadians(c.given[3]));
            } else {
                // The 0 only fills the fourth place, so that both kinds share one array type; it
                // is the same for all targets and does not affect the search for duplicates.
                c.given = {random.within(kTargetXBar), random.within(kTargetYBar),
                           random.within(kTargetZBar), 0};
                // Solved inside the loop, because whether a solution was found decides if the
                // target is kept.
                c.solution =
                    BuscarSolucion(static_cast<float>(c.given[0]), static_cast<float>(c.given[1]),
                                   static_cast<float>(c.given[2]));
            }
        } while (used.contains(c.given) ||
                 (kind == Kind::Inversa &&
                  c.solution.found != reachable[static_cast<std::size_t>(n - 1)]));
        // Only accepted cases are remembered, so a target turned down for having the wrong
        // reachability can still serve a later case that wants it.
        used.insert(c.given);
        cases_.push_back(c);
    }
}

std::vector<std::string> ExerciseSheet::givenColumns() const {
    if (kind_ == Kind::Directa) {
        return {"cintura", "hombro", "codo", "muñeca"};
    }
    return {"x", "y", "z"};
}

std::vector<std::string> ExerciseSheet::answerColumns() const {
    if (kind_ == Kind::Directa) {
        return {"x", "y", "z"};
    }
    return {"solución", "cintura", "hombro", "codo", "muñeca"};
}

// Gives exactly one cell for each of answerColumns, in the same order. A target without solution
// still gives five, four of them empty, so that its row is as wide as the others.
std::vector<std::string> ExerciseSheet::answers(const Case& c) const {
    if (kind_ == Kind::Directa) {
        return {tenths(c.joints.Tx), tenths(c.joints.Ty), tenths(c.joints.Tz)};
    }
    if (!c.solution.found) {
        return {kNoHaySolucion, "", "", "", ""};
    }
    return {kSiHaySolucion, wholeDegrees(c.solution.teta0), wholeDegrees(c.solution.teta1),
            wholeDegrees(c.solution.teta2), wholeDegrees(c.solution.teta3)};
}

bool ExerciseSheet::hasPicture(const Case& c) const {
    return kind_ == Kind::Directa || c.solution.found;
}

// Pads the number with zeros to the width of the number of cases, and to two digits at least, so
// that the files sort in case order: case 7 is 07 on a sheet of 10 and 007 on one of 120.
std::string ExerciseSheet::pictureName(const Case& c, const char* extension) const {
    std::string number = std::to_string(c.number);
    const std::size_t width =
        std::to_string(cases_.size()).size() < 2 ? 2 : std::to_string(cases_.size()).size();
    // The min keeps the unsigned subtraction from wrapping around should the number be wider than
    // width.
    number.insert(0, width - std::min(width, number.size()), '0');
    return std::string(kind_ == Kind::Directa ? "caso-" : "solucion-") + number + "." + extension;
}

std::string ExerciseSheet::title() const {
    return kind_ == Kind::Directa ? "Ejercicios de cinemática directa"
                                  : "Ejercicios de cinemática inversa";
}

std::string ExerciseSheet::givenText(const Case& c) const {
    if (kind_ == Kind::Directa) {
        return "cintura " + std::to_string(c.given[0]) + "°, hombro " + std::to_string(c.given[1]) +
               "°, codo " + std::to_string(c.given[2]) + "°, muñeca " + std::to_string(c.given[3]) +
               "°";
    }
    return "x = " + std::to_string(c.given[0]) + ", y = " + std::to_string(c.given[1]) +
           ", z = " + std::to_string(c.given[2]);
}

std::string ExerciseSheet::questions(const char* pictureExtension) const {
    std::string out = "# " + title() + "\n\n";
    out += "Hoja de la semilla " + std::to_string(seed_) + ", " + std::to_string(cases_.size()) +
           (cases_.size() == 1 ? " caso.\n\n" : " casos.\n\n");
    if (kind_ == Kind::Directa) {
        out +=
            "Para cada pose, ¿dónde queda la base de la pinza? Da x, y, z como los muestra la "
            "pantalla de cinemática directa, redondeados a décimas (x = r·sen(cintura), "
            "y = r·cos(cintura), z la altura).\n";
    } else {
        out +=
            "Para cada objetivo, ¿puede la base de la pinza llegar a él? Si hay solución, da "
            "los cuatro ángulos que muestra la pantalla de cinemática inversa, en grados "
            "enteros. Los ejes son los de esa pantalla: x = r·cos(cintura), y = r·sen(cintura), "
            "z la altura.\n";
    }
    for (const Case& c : cases_) {
        out += "\n## Caso " + std::to_string(c.number) + "\n\n";
        if (kind_ == Kind::Directa) {
            out += "Pose: " + givenText(c) + ".\n\n";
            out += "![Caso " + std::to_string(c.number) + ": " + givenText(c) + "](" +
                   pictureName(c, pictureExtension) + ")\n\n";
            out += "x = ______ y = ______ z = ______\n";
        } else {
            // The picture of an inverse case shows the solution, so the question goes without it
            // and keyMarkdown carries it instead.
            out += "Objetivo: " + givenText(c) + ".\n\n";
            out += "¿Hay solución? ______ cintura ______ hombro ______ codo ______ muñeca ______\n";
        }
    }
    return out;
}

// Serves both the key and the blank table, so their rows have the same number of cells: for an
// inverse case 1 + 3 + 5 = 9, with or without answers.
std::string ExerciseSheet::tsvLine(const Case& c, bool withAnswers) const {
    std::vector<std::string> cells = {std::to_string(c.number)};
    // Bounded by the columns and not by the array, which keeps the filler fourth value of an
    // inverse target out of the row.
    for (std::size_t i = 0; i < givenColumns().size(); ++i) {
        cells.push_back(std::to_string(c.given[i]));
    }
    const std::vector<std::string> answered = answers(c);
    // The answers are worked out for a blank row too, since their number says how many empty cells
    // it needs.
    for (const std::string& answer : answered) {
        cells.push_back(withAnswers ? answer : "");
    }
    return joined(cells, "\t") + "\n";
}

std::string ExerciseSheet::keyTsv() const {
    std::vector<std::string> header = {"caso"};
    for (const std::string& column : givenColumns()) {
        header.push_back(column);
    }
    for (const std::string& column : answerColumns()) {
        header.push_back(column);
    }
    std::string out = joined(header, "\t") + "\n";
    for (const Case& c : cases_) {
        out += tsvLine(c, true);
    }
    return out;
}

std::string ExerciseSheet::answerTemplate() const {
    std::string key = keyTsv();
    // Takes the key's first line with its newline, so the students' table has the very header of
    // the key.
    std::string out = key.substr(0, key.find('\n') + 1);
    for (const Case& c : cases_) {
        out += tsvLine(c, false);
    }
    return out;
}

std::string ExerciseSheet::keyMarkdown(const char* pictureExtension) const {
    std::string out = "# " + title() + ": soluciones\n\n";
    out += "Hoja de la semilla " + std::to_string(seed_) + ", como las muestran las pantallas.\n\n";
    std::vector<std::string> header = {"caso"};
    for (const std::string& column : givenColumns()) {
        header.push_back(column);
    }
    for (const std::string& column : answerColumns()) {
        header.push_back(column);
    }
    // The last bar opens the rule under the header, and each column adds its own part: three
    // columns give |---|---|---|.
    out += "| " + joined(header, " | ") + " |\n|";
    for (std::size_t i = 0; i < header.size(); ++i) {
        out += "---|";
    }
    out += "\n";
    for (const Case& c : cases_) {
        std::vector<std::string> cells = {std::to_string(c.number)};
        for (std::size_t i = 0; i < givenColumns().size(); ++i) {
            cells.push_back(std::to_string(c.given[i]));
        }
        for (const std::string& answer : answers(c)) {
            cells.push_back(answer);
        }
        out += "| " + joined(cells, " | ") + " |\n";
    }
    // Direct cases already have their pictures in the question sheet; here only the poses found
    // for reachable targets are added.
    if (kind_ == Kind::Inversa) {
        for (const Case& c : cases_) {
            if (hasPicture(c)) {
                out += "\n## Caso " + std::to_string(c.number) + "\n\n![Caso " +
                       std::to_string(c.number) + ": la pose encontrada para " + givenText(c) +
                       "](" + pictureName(c, pictureExtension) + ")\n";
            }
        }
    }
    return out;
}

}  // namespace cinematica
