/*
 * Writes the forward chain of a pose as a worked lesson in Spanish. The angles become radians as
 * floats, the reaches and heights of the three links (12, 10 and 8) are computed from them as
 * doubles, and CalcularArticulaciones gives the elbow, wrist and gripper-base points. The lines
 * then pair the two: the factors come from the local reaches and heights, the results from the
 * model's points. Both sides must therefore use the same lengths and the same running sums of
 * angles, or the sums shown would not add up.
 */
#include "ExplainForward.h"

#include <cmath>
#include <string>

#include "AngleConversion.h"
#include "ForwardKinematics.h"
#include "NumberText.h"
#include "Readout.h"

namespace cinematica {

namespace {

// A value written after an operator: a negative one goes in brackets.
std::string term(const std::string& text) {
    // The text must not be empty, since front() reads its first character. "-0.5" becomes
    // "(-0.5)", so that a line reads 1 + (-0.5).
    return text.front() == '-' ? "(" + text + ")" : text;
}

std::string four(double value) {
    return rounded(value, 4);
}

std::string degrees(float value) {
    return shortest(value) + "°";
}

std::string screenTenths(float value) {
    return tenthsText(value, NumberSymbols{});
}

// The working of one coordinate that adds a link's share, reach × factor or a height,
// to the point before it.
std::string sum(const std::string& formula, const std::string& before, const std::string& share,
                float result) {
    // The point before stands first after the equals sign and needs no brackets. The share follows
    // the plus, so it must come already bracketed, by term() for a height or by product(), which
    // treats both its factors.
    return formula + " = " + before + " + " + share + " = " + four(result);
}

std::string product(double reach, double factor) {
    return term(four(reach)) + " × " + term(four(factor));
}

}  // namespace

TextDocument explainForward(float cintura, float hombro, float codo, float muneca) {
    // The screen's arithmetic, step by step, with the same types; the points and tilts
    // are then taken from the model itself, so what is shown is what the screen gets.
    const float tet0 = degreesToRadians(cintura);
    const float tet1 = degreesToRadians(hombro);
    const float tet2 = degreesToRadians(codo);
    const float tet3 = degreesToRadians(muneca);
    // Each joint is measured from the link before it, so the tilts add up: shoulder 90, elbow -60
    // and wrist -30 give tilts of 90, 30 and 0 degrees.
    const float phi2 = tet1 + tet2;
    const float phi3 = phi2 + tet3;
    const double sinWaist = std::sin(static_cast<double>(tet0));
    const double cosWaist = std::cos(static_cast<double>(tet0));
    // A reach is negative once the link leans back past the vertical: a shoulder at 120 degrees
    // gives 12 × cos 120° = -6, which is why the factors go through term().
    const double reach1 = std::cos(static_cast<double>(tet1)) * 12.0;
    const double reach2 = std::cos(static_cast<double>(phi2)) * 10.0;
    const double reach3 = std::cos(static_cast<double>(phi3)) * 8.0;
    const double height1 = std::sin(static_cast<double>(tet1)) * 12.0;
    const double height2 = std::sin(static_cast<double>(phi2)) * 10.0;
    const double height3 = std::sin(static_cast<double>(phi3)) * 8.0;
    const JointPositions j = CalcularArticulaciones(tet0, tet1, tet2, tet3);

    TextDocument doc;
    doc.title("Cinemática directa: cintura " + degrees(cintura) + ", hombro " + degrees(hombro) +
              ", codo " + degrees(codo) + ", muñeca " + degrees(muneca));

    doc.step("Los ángulos en radianes: grados × π ÷ 180, con π = 3.1416");
    // The radians are passed in already converted, so the line shows the value used further down
    // and not one worked out again from the printed digits.
    const auto radians = [&](const char* name, float deg, float rad) {
        doc.working(std::string(name) + " = " + shortest(deg) +
                    " × 3.1416 ÷ 180 = " + shortest(rad));
    };
    radians("θ0 (cintura)", cintura, tet0);
    radians("θ1 (hombro)", hombro, tet1);
    radians("θ2 (codo)", codo, tet2);
    radians("θ3 (muñeca)", muneca, tet3);
    doc.paragraph(
        "El programa guarda cada ángulo en precisión simple (unas 7 cifras): estos son los "
        "valores con los que calcula.");

    doc.step("La elevación de cada eslabón sobre la horizontal");
    doc.paragraph(
        "El codo se mide desde el primer eslabón y la muñeca desde el segundo, así que los "
        "ángulos se van sumando:");
    doc.working("φ1 = θ1 = " + shortest(tet1));
    doc.working("φ2 = θ1 + θ2 = " + shortest(tet1) + " + " + term(shortest(tet2)) + " = " +
                shortest(phi2));
    doc.working("φ3 = φ2 + θ3 = " + shortest(phi2) + " + " + term(shortest(tet3)) + " = " +
                shortest(phi3));

    doc.step("Lo que aporta cada eslabón: alcance L·cos φ y altura L·sen φ");
    // The number n only labels the line; the caller must pass the length, tilt, reach and height
    // of that same link.
    const auto link = [&](int n, const char* span, int length, float phi, double reach,
                          double height) {
        const std::string l = std::to_string(length), i = std::to_string(n);
        doc.working("eslabón " + i + ", " + span + " (" + l + "): alcance" + i + " = " + l +
                    " × cos φ" + i + " = " + l + " × cos " + term(shortest(phi)) + " = " +
                    four(reach) + "; altura" + i + " = " + l + " × sen " + term(shortest(phi)) +
                    " = " + four(height));
    };
    link(1, "hombro a codo", 12, tet1, reach1, height1);
    link(2, "codo a muñeca", 10, phi2, reach2, height2);
    link(3, "muñeca a pinza", 8, phi3, reach3, height3);
    // With the waist at 0 the sine is 0 and the cosine 1, so the whole reach falls on y.
    doc.paragraph(
        "La cintura reparte cada alcance sobre el suelo: x = alcance × sen θ0, y = "
        "alcance × cos θ0, con sen " +
        shortest(tet0) + " = " + four(sinWaist) + " y cos " + shortest(tet0) + " = " +
        four(cosWaist) + ".");

    doc.step("El codo E, al final del eslabón 1");
    // Factors and result are each rounded to 4 decimals on their own, so multiplying the printed
    // factors by hand can differ in the last digit.
    doc.working("Ex = alcance1 × sen θ0 = " + product(reach1, sinWaist) + " = " + four(j.Ex));
    doc.working("Ey = alcance1 × cos θ0 = " + product(reach1, cosWaist) + " = " + four(j.Ey));
    doc.working("Ez = altura1 = " + four(j.Ez));

    doc.step("La muñeca W = E + lo que aporta el eslabón 2");
    doc.working(sum("Wx = Ex + alcance2 × sen θ0", four(j.Ex), product(reach2, sinWaist), j.Wx));
    doc.working(sum("Wy = Ey + alcance2 × cos θ0", four(j.Ey), product(reach2, cosWaist), j.Wy));
    // The height is a single number and not a product, so it is bracketed here before it goes into
    // sum().
    doc.working(sum("Wz = Ez + altura2", four(j.Ez), term(four(height2)), j.Wz));

    doc.step("La base de la pinza T = W + lo que aporta el eslabón 3");
    doc.working(sum("Tx = Wx + alcance3 × sen θ0", four(j.Wx), product(reach3, sinWaist), j.Tx));
    doc.working(sum("Ty = Wy + alcance3 × cos θ0", four(j.Wy), product(reach3, cosWaist), j.Ty));
    doc.working(sum("Tz = Wz + altura3", four(j.Wz), term(four(height3)), j.Tz));

    doc.step("Lo que muestra la pantalla de cinemática directa, redondeado a décimas");
    doc.working("x = " + screenTenths(j.Tx) + ", y = " + screenTenths(j.Ty) +
                ", z = " + screenTenths(j.Tz));
    // Ty is printed as x and Tx as y on purpose: that is the point in the inverse screen's naming.
    // The height z is the same in both.
    doc.paragraph(
        "Esta pantalla llama x a r·sen(cintura) e y a r·cos(cintura). La pantalla de "
        "cinemática inversa los nombra al revés (x = r·cos(cintura), y = r·sen(cintura)): "
        "para ella este punto es x = " +
        screenTenths(j.Ty) + ", y = " + screenTenths(j.Tx) + ", z = " + screenTenths(j.Tz) + ".");
    return doc;
}

}  // namespace cinematica
