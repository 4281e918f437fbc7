#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ForwardKinematics.h"
#include "InverseSearch.h"

namespace cinematica {

// A sheet of exercises drawn from a seed: poses in whole degrees within the forward
// screen's bars (where is the gripper base?), or whole-number targets within the
// inverse screen's bars, reachable and unreachable mixed (is there a solution, and
// which angles?). It gives the texts of its files; the answers are as the screens show
// them. The same seed and count give the same sheet, byte for byte, on every machine.
class ExerciseSheet {
  public:
    enum class Kind { Directa, Inversa };

    static constexpr int kMaxCases = 100;
    // Seeds are read as whole numbers up to here.
    static constexpr int kMaxSeed = 9999999;

    struct Case {
        int number;  // from 1
        std::array<int, 4>
            given{};            // the pose (waist, shoulder, elbow, wrist) or the target (x, y, z)
        JointPositions joints;  // directa: the model's points for the pose
        Solution solution;      // inversa: the search's answer for the target
    };

    ExerciseSheet(Kind kind, std::uint64_t seed, int count);

    Kind kind() const { return kind_; }
    const std::vector<Case>& cases() const { return cases_; }

    // The picture files, by case: the pose asked about (directa) or the pose found
    // (inversa, cases with a solution only; the key shows them).
    std::string pictureName(const Case& c, const char* extension) const;
    bool hasPicture(const Case& c) const;

    // The Markdown sheet with the questions (and, for directa, the pictures).
    std::string questions(const char* pictureExtension) const;
    // The key as a table a spreadsheet reads: a header line, then one line per case with
    // what was asked and the answers; corregir reads it.
    std::string keyTsv() const;
    // The key for a teacher to read, with the inverse cases' pictures.
    std::string keyMarkdown(const char* pictureExtension) const;
    // The key's table with the answers left blank, for the students to fill in.
    std::string answerTemplate() const;

    // The answers of a case as the screens show them: x, y, z for directa; the verdict
    // and, with a solution, waist, shoulder, elbow and wrist for inversa.
    std::vector<std::string> answers(const Case& c) const;
    // The names of the columns: case, what is given, the answers.
    std::vector<std::string> givenColumns() const;
    std::vector<std::string> answerColumns() const;

  private:
    std::string title() const;
    std::string givenText(const Case& c) const;
    std::string tsvLine(const Case& c, bool withAnswers) const;

    Kind kind_;
    std::uint64_t seed_;
    std::vector<Case> cases_;
};

}  // namespace cinematica
