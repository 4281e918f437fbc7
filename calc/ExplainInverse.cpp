/*
 * Turns one run of reportSearch into a lesson: the waist's direction, the fate of the shoulder
 * candidates in runs, then the accepted solutions or the reason there are none. Verdicts and joint
 * angles come from the report; this code works out again only what the text needs, such as the
 * guarded division and the distances from the elbow. A target outside the waist's limits skips the
 * shoulder steps. When there is a solution the document ends with it; otherwise it goes on to the
 * reason and to the nearest reachable target of the map.
 */
#include "ExplainInverse.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "AngleConversion.h"
#include "NumberText.h"
#include "Readout.h"
#include "SearchReport.h"
#include "WorkspaceMap.h"

namespace cinematica {

namespace {

// Takes the place of an exact 0 in y ÷ x. It is cast to float where it is used, and 1e-20 is well
// within a float's range, so the cast does not bring the 0 back.
constexpr double kZeroSubstitute = 1e-20;

// Two decimals are needed to tell candidates apart: a step of 0.005 rad is about 0.29 degrees, so
// in whole degrees neighbours would often read the same.
std::string degrees(double radians) {
    return fixed(radians * 180 / kPi, 2) + "°";
}

std::string whole(double radians) {
    return wholeDegreesText(radians, NumberSymbols{});
}

// What a rejected candidate lacked, in the words of a lesson.
std::string reason(Rejection rejection) {
    // The default answers for any value without a case of its own, so a new kind of rejection
    // needs a case here or the lesson would call it accepted.
    switch (rejection) {
        case Rejection::Reach:
            return "el antebrazo y la mano no llegan desde el codo hasta el objetivo";
        case Rejection::ElbowBeyondTarget:
            return "el codo quedaría más lejos del eje vertical que el objetivo";
        case Rejection::WristBentBack:
            return "la muñeca tendría que doblarse hacia el otro lado";
        case Rejection::WristLimits:
            return "la muñeca quedaría fuera de -35° a 50°";
        case Rejection::ElbowLimits:
            return "el codo quedaría fuera de -100° a -20°";
        default:
            return "se acepta";
    }
}

std::string angles(const Solution& s) {
    return "cintura " + degrees(s.teta0) + ", hombro " + degrees(s.teta1) + ", codo " +
           degrees(s.teta2) + ", muñeca " + degrees(s.teta3);
}

// One run of candidates with the same fate, first and last by number (1-based).
std::string run(const SearchReport& report, int first, int last, const std::string& what) {
    // Candidates are numbered from 1 and the outcomes are indexed from 0; a candidate 0 would wrap
    // round to a huge index.
    const auto shoulder = [&](int candidate) {
        return degrees(report.outcomes[static_cast<std::size_t>(candidate - 1)].teta1);
    };
    if (first == last) {
        return "hombro " + shoulder(first) + " (candidato " + std::to_string(first) + "): " + what;
    }
    return "hombro " + shoulder(first) + " a " + shoulder(last) + " (candidatos " +
           std::to_string(first) + " a " + std::to_string(last) + "): " + what;
}

// Why no candidate passed, in one sentence, from what turned them down.
std::string whyNone(const SearchReport& report) {
    // To be called only when nothing was accepted: an accepted outcome would put None in the set
    // and be listed as an obstacle. The set names each reason once, in the order of the enum,
    // however many candidates share it.
    std::set<Rejection> afterReach;
    double nearest = std::numeric_limits<double>::infinity();
    double farthest = 0;
    for (const CandidateOutcome& outcome : report.outcomes) {
        if (outcome.rejection != Rejection::Reach) {
            afterReach.insert(outcome.rejection);
        }
        // The elbow stands at 12 (cos, sin) of the shoulder angle; forearm and hand
        // together reach from 2 to 18 from it.
        const double dr = report.target.r - 12 * std::cos(outcome.teta1);
        const double dz = report.target.z - 12 * std::sin(outcome.teta1);
        // The distance is taken in the upright plane through the axis and the target. With r = 30
        // and z = 0, a shoulder at 0 puts the elbow at (12, 0), so d = 18, the arm's full stretch.
        const double d = std::sqrt(dr * dr + dz * dz);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    // An empty set means that every candidate failed on reach, and the extremes tell how. If even
    // the nearest elbow is beyond 18 the target is too far; if even the farthest is within 2 it is
    // too close; otherwise the general sentence is given.
    if (afterReach.empty()) {
        if (nearest > 18) {
            return "Está demasiado lejos: desde el codo más cercano que da el hombro queda a " +
                   fixed(nearest, 2) + ", y el antebrazo y la mano llegan como mucho a 18.";
        }
        if (farthest < 2) {
            return "Está demasiado cerca: desde cualquier codo queda a menos de 2, lo mínimo a "
                   "lo que pueden plegarse el antebrazo y la mano.";
        }
        return "Desde ningún codo que da el hombro queda al alcance del antebrazo y la mano, "
               "entre 2 y 18.";
    }
    // The reasons are joined with "; o " because different shoulders may fail for different ones.
    std::string blocked;
    for (Rejection r : afterReach) {
        blocked += (blocked.empty() ? "" : "; o ") + reason(r);
    }
    return "Está al alcance del brazo, pero con cada hombro que llega a él " + blocked + ".";
}

}  // namespace

TextDocument explainInverse(float x, float y, float z) {
    const SearchReport report = reportSearch(x, y, z);
    const std::string target =
        "x = " + shortest(x) + ", y = " + shortest(y) + ", z = " + shortest(z);
    TextDocument doc;
    doc.title("Cinemática inversa: objetivo " + target);
    doc.paragraph(
        "Los ejes son los de la pantalla de cinemática inversa: x = r·cos(cintura), "
        "y = r·sen(cintura), z la altura. La pantalla de cinemática directa los nombra al "
        "revés: para ella este objetivo es x = " +
        shortest(y) + ", y = " + shortest(x) + ", z = " + shortest(z) + ".");

    doc.step("La cintura apunta al objetivo");
    // The search's nested zero guards, repeated here only to show the numbers divided.
    float gx = x, gy = y;
    // y is replaced only when x is 0 as well, since 0 ÷ x needs no help. So x = 0, y = 5 divides 5
    // by 1e-20 and gives practically 90 degrees, while x = 0, y = 0 divides 1e-20 by itself and
    // gives 45.
    if (x == 0.0f) {
        gx = static_cast<float>(kZeroSubstitute);
        doc.working("x es 0: se cambia por 1e-20 para poder dividir" +
                    std::string(y == 0.0f ? ", y también y" : ""));
        if (y == 0.0f) {
            gy = static_cast<float>(kZeroSubstitute);
        }
    }
    const double direction = std::atan(static_cast<double>(gy) / static_cast<double>(gx));
    doc.working("θ0 = atan(y ÷ x) = atan(" + shortest(gy) + " ÷ " + shortest(gx) +
                ") = " + degrees(direction));
    // The verdict is read from the report and not from the direction worked out above, so the
    // lesson cannot disagree with the search at the edge of the limits.
    if (report.target.rejection == Rejection::WaistLimits) {
        doc.paragraph("La cintura solo gira de -45° a 45°: no se prueba ningún hombro.");
    } else {
        doc.working("dentro de -45° a 45°" +
                    std::string(direction == 0.0 ? " (un 0 exacto se cambia por 1e-20)" : ""));
        doc.working("r = √(x² + y²) = " + rounded(report.target.r, 4) +
                    ", la distancia al eje vertical; z = " + rounded(report.target.z, 4));

        doc.step("El hombro, de 120° hacia abajo en pasos de 0.005 rad (" +
                 std::to_string(kShoulderCandidates) + " candidatos)");
        doc.paragraph(
            "Con cada hombro el codo queda en (12·cos θ1, 12·sen θ1); el antebrazo (10) y la "
            "mano (8) se resuelven con el teorema del coseno, y el codo y la muñeca deben "
            "quedar dentro de sus límites.");
        // 0 stands for no accepted candidate; it matches none in fate(), as the numbers start at
        // 1.
        const int firstAccepted = report.solutions.empty() ? 0 : report.solutions[0].candidate;
        // The text is also the key by which candidates are grouped. The first accepted one has a
        // text of its own, so it stands alone in its run even when its neighbours are accepted
        // too.
        const auto fate = [&](int candidate) {
            const Rejection r = report.outcomes[static_cast<std::size_t>(candidate - 1)].rejection;
            if (r != Rejection::None) {
                return reason(r);
            }
            return std::string(candidate == firstAccepted
                                   ? "se acepta: es la solución de la pantalla"
                                   : "se aceptaría también: otra solución");
        };
        int start = 1;
        // The loop goes one past the last candidate to close the final run, and the bound must be
        // tested first, or fate() would read beyond the outcomes. If 1 to 40 fail on reach and 41
        // on the wrist, the step at 41 writes the run 1 to 40 and starts a new one at 41.
        for (int candidate = 2; candidate <= kShoulderCandidates + 1; ++candidate) {
            if (candidate > kShoulderCandidates || fate(candidate) != fate(start)) {
                doc.working(run(report, start, candidate - 1, fate(start)));
                start = candidate;
            }
        }
    }

    if (!report.solutions.empty()) {
        const Solution& s = report.solutions[0];
        doc.step(std::string(kSiHaySolucion) + ": el primer candidato aceptado");
        doc.working("candidato " + std::to_string(s.candidate) + ": " + angles(s));
        // The same solution again, now in the whole degrees of the screen, so the reader can match
        // both.
        doc.working("la pantalla muestra cintura " + whole(s.teta0) + ", hombro " + whole(s.teta1) +
                    ", codo " + whole(s.teta2) + ", muñeca " + whole(s.teta3));
        if (report.solutions.size() > 1) {
            doc.step("Las otras soluciones, que la pantalla no muestra (" +
                     std::to_string(report.solutions.size() - 1) + ")");
            std::vector<std::vector<std::string>> rows;
            // Starts at 1 because solution 0 has just been shown as the screen's answer.
            for (std::size_t i = 1; i < report.solutions.size(); ++i) {
                const Solution& o = report.solutions[i];
                rows.push_back({std::to_string(o.candidate), degrees(o.teta0), degrees(o.teta1),
                                degrees(o.teta2), degrees(o.teta3)});
            }
            doc.table({"candidato", "cintura", "hombro", "codo", "muñeca"}, rows);
        }
        return doc;
    }

    doc.step(kNoHaySolucion);
    // The waist's case is answered here because whyNone weighs shoulder candidates, and none is
    // tried for such a target.
    doc.paragraph(report.target.rejection == Rejection::WaistLimits
                      ? "La dirección del objetivo, " + degrees(direction) +
                            ", queda fuera del giro de la cintura, de -45° a 45°."
                      : whyNone(report));
    // The nearest of the bars' targets that has a solution, the first in the map's order
    // when several are as near.
    const WorkspaceMap map(std::nullopt);
    // Starting at infinity lets the first reachable target win whatever its distance. The closing
    // paragraph counts on the map having at least one.
    double best = std::numeric_limits<double>::infinity();
    WorkspaceMap::Target nearest{};
    for (const WorkspaceMap::Target& t : map.reachable()) {
        const double dx = t.x - static_cast<double>(x), dy = t.y - static_cast<double>(y),
                     dz = t.z - static_cast<double>(z);
        // The straight distance over the three axes: gaps of 1, 2 and 2 give 3.
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (d < best) {
            best = d;
            nearest = t;
        }
    }
    doc.paragraph(
        "El objetivo más cercano de las barras de la pantalla (x de 0 a 30, y y z de "
        "-30 a 30) que tiene solución es x = " +
        std::to_string(nearest.x) + ", y = " + std::to_string(nearest.y) +
        ", z = " + std::to_string(nearest.z) + ", a " + fixed(best, 2) + " de este.");
    return doc;
}

}  // namespace cinematica
