/*
 * Marks a sheet of answers against a key and builds a report with one line per case and a total.
 * markAnswers() drives it: readSheet() splits both texts into rows, keyColumns() decides from the
 * key which exercise it is, and readCases() checks the cells and files the rows by case number.
 * Only then are answers compared, so an input error gives an Error and no partial report. Numbers
 * stay as text until roundedDecimal() turns them into scaled integers, which makes comparisons
 * exact.
 */
#include "Marking.h"

#include <map>
#include <optional>
#include <vector>

#include "Quoting.h"

namespace cinematica {

namespace {

// Larger figures than this are no answer to anything on the sheets.
constexpr std::size_t kMaxDigits = 15;

// Fixes the order of a row's cells: the case number at index 0, then the given figures, then the
// answers. Code below finds cells by this arithmetic, so count() includes the case number.
struct Columns {
    std::vector<std::string> given;
    std::vector<std::string> answers;
    std::size_t count() const { return 1 + given.size() + answers.size(); }
};

// The two layouts have 8 and 9 columns, and keyColumns() tells keys without a header apart by
// that. Other code recognises the inverse layout by the address of kInversa, so pass these objects
// by reference or pointer; a copy would be handled as the direct one.
const Columns kDirecta{{"cintura", "hombro", "codo", "muñeca"}, {"x", "y", "z"}};
const Columns kInversa{{"x", "y", "z"}, {"solución", "cintura", "hombro", "codo", "muñeca"}};

// The line is the one in the sheet's text, counted from 1 with blank lines included, for use in
// messages.
struct Row {
    std::size_t line;
    std::vector<std::string> fields;
};

// The name is only a view of the caller's text, which must outlive the sheet; the fields are
// copies.
struct Sheet {
    std::string_view name;
    bool header = false;
    std::vector<std::string> headerFields;
    std::vector<Row> rows;
};

// The tab is left out because it separates cells. The carriage return counts as a space, so lines
// ending in CR LF read the same as those ending in LF.
bool isSpace(char c) {
    return c == ' ' || c == '\r' || c == '\v' || c == '\f';
}

// Text made only of blanks gives an empty string: first runs up to last, and the second loop then
// has nothing to do.
std::string trimmed(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && (isSpace(text[first]) || text[first] == '\t')) {
        ++first;
    }
    while (last > first && (isSpace(text[last - 1]) || text[last - 1] == '\t')) {
        --last;
    }
    return std::string(text.substr(first, last - first));
}

// Compares plain byte ranges, so the locale has no effect and the bytes of accented letters pass
// through the first loop untouched.
std::string lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // The accented capitals a verdict may hold, as their small letters.
    for (const auto& [capital, small] : {std::pair{"Í", "í"}, std::pair{"Ó", "ó"}}) {
        // Each of these letters takes two bytes in UTF-8, capital or small, so replacing two bytes
        // keeps the length. The search can resume at the same place because the capital is no
        // longer there.
        for (std::size_t at = text.find(capital); at != std::string::npos;
             at = text.find(capital, at)) {
            text.replace(at, 2, small);
        }
    }
    return text;
}

// What a verdict's text says: true for a solution, false for none, nothing when it
// is neither ("SI", "sí", "SI hay solución", "no", "NO hay solución", in any case).
std::optional<bool> readVerdict(const std::string& text) {
    // The whole text has to match, so "si hay" alone is no verdict. Callers must tell an empty
    // result, which means unreadable, from false, which means no solution.
    const std::string v = lowered(text);
    for (const auto& [words, found] :
         {std::pair{"si", true}, std::pair{"sí", true}, std::pair{"no", false}}) {
        const std::string w = words;
        if (v == w || v == w + " hay solución" || v == w + " hay solucion") {
            return found;
        }
    }
    return std::nullopt;
}

// The fields of a line: between tabs when it has any, otherwise between runs of
// spaces, a verdict's three words then taken back together.
std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    // A single tab makes the whole line tab-separated. Empty cells then keep their place: "3",
    // tab, tab, "90" gives three fields, the middle one empty. A line split at spaces cannot show
    // an empty cell.
    if (line.find('\t') != std::string_view::npos) {
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            // On the last cell tab is npos, and substr() cuts the oversized length at the end of
            // the line. After a final tab, start equals the line's size, which substr() accepts
            // and returns as empty.
            fields.push_back(trimmed(line.substr(start, tab - start)));
            if (tab == std::string_view::npos) {
                break;
            }
            start = tab + 1;
        }
    } else {
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && isSpace(line[i])) {
                ++i;
            }
            std::size_t end = i;
            while (end < line.size() && !isSpace(line[end])) {
                ++end;
            }
            // Blanks at the end of the line leave end equal to i, and no field is added for them.
            if (end > i) {
                fields.emplace_back(line.substr(i, end - i));
            }
            i = end;
        }
        // For example, "5 10 20 30 SI hay solución 0 90 0 0" splits into 11 words; the three from
        // index 4 become one field, which leaves the 9 columns of the inverse sheet. Writing the
        // bound as k + 2 avoids subtracting from an unsigned size that may be below two.
        for (std::size_t k = 0; k + 2 < fields.size(); ++k) {
            const std::string verdict = fields[k] + " " + fields[k + 1] + " " + fields[k + 2];
            if (readVerdict(fields[k]) && readVerdict(verdict)) {
                fields[k] = verdict;
                fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                             fields.begin() + static_cast<std::ptrdiff_t>(k) + 3);
            }
        }
    }
    // Cells a spreadsheet leaves empty at the end of a line say nothing.
    while (!fields.empty() && fields.back().empty()) {
        // A blank line ends up with no fields at all, which is how readSheet() knows to skip it.
        // Empty cells before a filled one stay.
        fields.pop_back();
    }
    return fields;
}

Sheet readSheet(std::string_view text, std::string_view name) {
    Sheet sheet;
    sheet.name = name;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Counted before blank lines are skipped, so messages give the line's true place in the
        // text.
        ++number;
        std::vector<std::string> fields = fieldsOf(text.substr(start, end - start));
        start = end + 1;
        if (fields.empty()) {
            continue;
        }
        // A header is accepted once and only before the first row. A later line starting with
        // "caso" is kept as a row, and readCases() then refuses it because that is no case number.
        if (sheet.rows.empty() && !sheet.header && lowered(fields[0]) == "caso") {
            sheet.header = true;
            sheet.headerFields = std::move(fields);
            continue;
        }
        sheet.rows.push_back({number, std::move(fields)});
    }
    return sheet;
}

Error unreadable(const Sheet& sheet, std::size_t line, const std::string& problem) {
    return {exit_status::kBadInput,
            std::string(sheet.name) + ", línea " + std::to_string(line) + ": " + problem};
}

// Takes an index from 0 and shows it from 1: index 4 of the inverse layout gives "campo 5
// (solución)". An index past the last column gets its number alone, as needed to report a surplus
// field.
std::string fieldName(const Columns& columns, std::size_t index) {
    std::string name = "campo " + std::to_string(index + 1);
    if (index == 0) {
        return name + " (caso)";
    }
    if (index <= columns.given.size()) {
        return name + " (" + columns.given[index - 1] + ")";
    }
    if (index < columns.count()) {
        return name + " (" + columns.answers[index - 1 - columns.given.size()] + ")";
    }
    return name;
}

// Which sheet a key is for, from its header or, without one, from its first line.
Expected<const Columns*> keyColumns(const Sheet& key) {
    // Names must agree in number and order, though not in case.
    const auto matches = [](const std::vector<std::string>& fields, const Columns& columns) {
        std::vector<std::string> names = {"caso"};
        names.insert(names.end(), columns.given.begin(), columns.given.end());
        names.insert(names.end(), columns.answers.begin(), columns.answers.end());
        if (fields.size() != names.size()) {
            return false;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (lowered(fields[i]) != names[i]) {
                return false;
            }
        }
        return true;
    };
    // A header decides alone and is not checked against the rows. Such a key may still have no
    // rows, a case markAnswers() refuses later.
    if (key.header) {
        if (matches(key.headerFields, kDirecta)) {
            return &kDirecta;
        }
        if (matches(key.headerFields, kInversa)) {
            return &kInversa;
        }
        return Error{exit_status::kBadInput,
                     std::string(key.name) +
                         ": la cabecera no es la de una clave de ejercicio directa ni inversa"};
    }
    if (key.rows.empty()) {
        return Error{exit_status::kBadInput, std::string(key.name) + ": no tiene ningún caso"};
    }
    // Only the first row is looked at: 8 fields mean the direct layout and 9 the inverse. Five
    // also mean the inverse, since a first target without solution has just its number, three
    // coordinates and verdict once empty cells at the end are dropped.
    const std::size_t count = key.rows[0].fields.size();
    if (count == kDirecta.count()) {
        return &kDirecta;
    }
    if (count == kInversa.count() || count == 1 + kInversa.given.size() + 1) {
        return &kInversa;
    }
    return unreadable(key, key.rows[0].line,
                      "no es una línea de una clave de ejercicio directa ni inversa");
}

// One sheet's cases by number, each field read; the answers' cells may be missing.
struct ReadCase {
    std::size_t line;
    std::vector<std::string> fields;  // as many as the columns, empty where not given
};

// The map keeps cases in numerical order, so the report follows that order whatever the order of
// the rows. The first problem found ends the reading.
Expected<std::map<long long, ReadCase>> readCases(const Sheet& sheet, const Columns& columns,
                                                  bool isKey) {
    std::map<long long, ReadCase> cases;
    for (const Row& row : sheet.rows) {
        if (row.fields.size() > columns.count()) {
            return unreadable(sheet, row.line,
                              fieldName(columns, columns.count()) + ": sobra " +
                                  quotePrintable(row.fields[columns.count()]) + " (se esperan " +
                                  std::to_string(columns.count()) + " campos)");
        }
        ReadCase c{row.line, row.fields};
        // Pads short rows with empty cells, so that each column can be indexed from here on.
        c.fields.resize(columns.count());
        // Rounding alone would take "2.4" as case 2, so a text with a decimal point or comma is
        // refused as well.
        const std::optional<long long> number = roundedDecimal(c.fields[0], 0);
        if (!number || *number < 1 || c.fields[0].find_first_of(".,") != std::string::npos) {
            return unreadable(sheet, row.line,
                              fieldName(columns, 0) + ": " + quotePrintable(c.fields[0]) +
                                  " no es un número de caso");
        }
        // A key gives every cell, but the angles of a target without solution.
        bool solution = true;
        for (std::size_t i = 1; i < columns.count(); ++i) {
            const std::string& text = c.fields[i];
            // The verdict is the first answer of the inverse layout, so it is read before the
            // angles, and solution is already right when they are reached.
            const bool verdict = i == 1 + columns.given.size() && &columns == &kInversa;
            if (text.empty()) {
                // In a key, the given figures and the first answer are required in any case, and
                // later answers only while solution is true. The direct layout has no verdict to
                // clear it, so there each cell is required. Answer sheets may leave any of these
                // cells empty.
                if (isKey && (solution || i <= columns.given.size() + 1)) {
                    return unreadable(sheet, row.line, fieldName(columns, i) + ": falta");
                }
                continue;
            }
            if (verdict && readVerdict(text)) {
                solution = *readVerdict(text);
            }
            // Rounding to zero decimals serves here only to test that the text is a number of
            // acceptable size; the value is dropped and the text kept for later comparison.
            if (verdict ? !readVerdict(text) : !roundedDecimal(text, 0)) {
                return unreadable(sheet, row.line,
                                  fieldName(columns, i) + ": " + quotePrintable(text) +
                                      (verdict ? " no es SI ni NO" : " no es un número"));
            }
        }
        // A repeated number keeps its first entry. The failed call may already have moved from c,
        // so the message takes its lines from row and from the map.
        if (!cases.emplace(*number, std::move(c)).second) {
            return unreadable(sheet, row.line,
                              "el caso " + std::to_string(*number) + " ya estaba en la línea " +
                                  std::to_string(cases.at(*number).line));
        }
    }
    return cases;
}

// A decimal comma read as the point the key is written with.
std::string withPoint(std::string text) {
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    return text;
}

}  // namespace

// Returns the number multiplied by ten to the power of decimals, which must not be negative:
// "11.14" with one decimal gives 111. Working on digits avoids the error of binary fractions, and
// both point and comma are accepted.
std::optional<long long> roundedDecimal(std::string_view text, int decimals) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string whole, fraction;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        whole += text[i++];
    }
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            fraction += text[i++];
        }
    }
    // Anything left over, such as a letter, an exponent or a space, makes the text no number. One
    // side of the separator may be missing, as in ".5" or "5.", but not both.
    if (i != text.size() || (whole.empty() && fraction.empty())) {
        return std::nullopt;
    }
    // For a text of zeros the search gives npos, and std::min turns that into the full length, so
    // the zeros are all erased. Leading zeros thus do not count towards the digit limit.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    // The limit covers whole digits and kept decimals together, so value fits a long long even
    // after rounding up.
    if (whole.size() + static_cast<std::size_t>(decimals) > kMaxDigits) {
        return std::nullopt;
    }
    const std::size_t kept = static_cast<std::size_t>(decimals);
    // Zeros fill in missing decimals, so "5" and "5.0" give the same 50 with one decimal.
    fraction.resize(std::max(fraction.size(), kept), '0');
    long long value = 0;
    for (char c : whole + fraction.substr(0, kept)) {
        value = value * 10 + (c - '0');
    }
    // What is left decides: more than half up, exactly half to the even figure.
    const std::string rest = fraction.substr(kept);
    if (!rest.empty() && rest[0] >= '5') {
        // With one decimal, "11.25" leaves 112 and a rest of exactly half, and stays at 112
        // because it is even; "11.35" goes from 113 to 114. "11.251" is more than half and goes up
        // to 113.
        const bool half = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
        if (!half || value % 2 == 1) {
            ++value;
        }
    }
    // The sign is applied last, so negative numbers round as their positive twins do and "-0.04"
    // with one decimal equals zero.
    return negative ? -value : value;
}

Expected<Marking> markAnswers(std::string_view keyText, std::string_view keyName,
                              std::string_view answersText, std::string_view answersName) {
    const Sheet keySheet = readSheet(keyText, keyName);
    const Sheet answerSheet = readSheet(answersText, answersName);
    const Expected<const Columns*> found = keyColumns(keySheet);
    if (!found) {
        return found.error();
    }
    const Columns& columns = **found;
    const bool inverse = &columns == &kInversa;
    // Of an answer sheet's header only the number of columns is checked, not the names.
    if (answerSheet.header && answerSheet.headerFields.size() != columns.count()) {
        return Error{exit_status::kBadInput, std::string(answersName) +
                                                 ": la cabecera no es la de la clave (" +
                                                 std::to_string(columns.count()) + " columnas)"};
    }
    const auto key = readCases(keySheet, columns, true);
    if (!key) {
        return key.error();
    }
    if (key->empty()) {
        return Error{exit_status::kBadInput, std::string(keyName) + ": no tiene ningún caso"};
    }
    const auto answers = readCases(answerSheet, columns, false);
    if (!answers) {
        return answers.error();
    }
    // Each answer must belong to a case of the key, while a case the key has and the answers lack
    // is no error here and is marked wrong below.
    for (const auto& [number, answer] : *answers) {
        const auto expected = key->find(number);
        if (expected == key->end()) {
            return unreadable(answerSheet, answer.line,
                              "el caso " + std::to_string(number) + " no está en la clave");
        }
        // Catches answers written for another key before any are marked. A blank given cell
        // passes, and "11,1" agrees with "11.10" because values are compared, not text.
        for (std::size_t i = 1; i <= columns.given.size(); ++i) {
            const std::string& given = answer.fields[i];
            // Six decimals tell any two figures the sheets give apart.
            if (!given.empty() &&
                roundedDecimal(given, 6) != roundedDecimal(expected->second.fields[i], 6)) {
                return unreadable(answerSheet, answer.line,
                                  fieldName(columns, i) + ": el caso " + std::to_string(number) +
                                      " de la clave tiene " + expected->second.fields[i] + ", no " +
                                      given);
            }
        }
    }

    Marking marking;
    // Goes through the key, not the answers, so the total includes cases left unanswered.
    for (const auto& [number, expected] : *key) {
        ++marking.cases;
        const std::vector<std::string>& want = expected.fields;
        // Index of the first answer cell: 5 in the direct layout and 4, the verdict, in the
        // inverse.
        const std::size_t first = 1 + columns.given.size();
        // What the key expects, in full, for a case left unanswered.
        // ("x 11.1, y 19.2, z 17.6", or "SI hay solución (cintura 0, hombro 90, ...)").
        std::string all = inverse ? want[first] : "";
        std::string angles;
        // Starts past the verdict in the inverse layout, since that is already in all. Empty cells
        // are left out, so a key case with no angles shows its verdict without brackets.
        for (std::size_t i = first + (inverse ? 1 : 0); i < columns.count(); ++i) {
            if (!want[i].empty()) {
                std::string& list = inverse ? angles : all;
                list += (list.empty() ? "" : ", ") + columns.answers[i - first] + " " + want[i];
            }
        }
        if (!angles.empty()) {
            all += " (" + angles + ")";
        }
        std::string line = "caso " + std::to_string(number) + ": ";
        const auto answer = answers->find(number);
        if (answer == answers->end()) {
            marking.report += line + "mal: sin respuesta; se esperaba " + all + "\n";
            continue;
        }
        const std::vector<std::string>& got = answer->second.fields;
        std::vector<std::string> wrong;
        // Adds at most one complaint per column. Both sides are rounded alike, so the key may give
        // more decimals than are asked for.
        const auto compare = [&](std::size_t i, int decimals) {
            const std::string name = columns.answers[i - first];
            if (got[i].empty()) {
                wrong.push_back(name + " sin respuesta, se esperaba " + want[i]);
            } else if (roundedDecimal(got[i], decimals) != roundedDecimal(want[i], decimals)) {
                wrong.push_back(name + " " + withPoint(got[i]) + ", se esperaba " + want[i]);
            }
        };
        if (!inverse) {
            for (std::size_t i = first; i < columns.count(); ++i) {
                // One decimal counts: against a key of 11.1, "11.14" is right, but "11.15" rounds
                // to 11.2 and is wrong.
                compare(i, 1);
            }
        } else {
            // readCases() has required a readable verdict in each case of an inverse key, so this
            // result holds a value. The answer's verdict may be empty, which is why that is tested
            // before it is read.
            const bool solution = *readVerdict(want[first]);
            if (got[first].empty()) {
                wrong.push_back("solución sin respuesta, se esperaba " + all);
            } else if (*readVerdict(got[first]) != solution) {
                wrong.push_back("solución " + got[first] + ", se esperaba " + all);
            } else if (solution) {
                // Angles are compared only when both sides say there is a solution. If both say
                // there is none, the case is right whatever angles the answer gives.
                for (std::size_t i = first + 1; i < columns.count(); ++i) {
                    // Whole degrees count, with halves going to the even figure: 89.5 and 90.5
                    // both read as 90.
                    compare(i, 0);
                }
            }
        }
        // A case is right only with no complaint at all; otherwise each one is listed, parted by
        // semicolons.
        if (wrong.empty()) {
            ++marking.right;
            line += "bien";
        } else {
            line += "mal: ";
            for (std::size_t i = 0; i < wrong.size(); ++i) {
                line += (i == 0 ? "" : "; ") + wrong[i];
            }
        }
        marking.report += line + "\n";
    }
    marking.report += "Total: " + std::to_string(marking.right) + " de " +
                      std::to_string(marking.cases) + " bien\n";
    return marking;
}

}  // namespace cinematica
