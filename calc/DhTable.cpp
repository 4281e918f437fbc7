/*
 * Computes the arm's points as a product of 4x4 Denavit-Hartenberg transforms and explains the
 * same parameters as a text document. dhChain multiplies one dhTransform for each row of
 * kDhJoints, in order, and reads the points off the partial products. explainDh prints those same
 * rows, so the table shows the numbers the chain works with.
 */
#include "DhTable.h"

#include <cmath>
#include <string>

namespace cinematica {

namespace {

// The order of the factors matters: the right one acts first, so the chain grows by putting the
// next joint's transform on the right.
Transform multiply(const Transform& left, const Transform& right) {
    Transform product{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += left[row][k] * right[k][column];
            }
            product[row][column] = sum;
        }
    }
    return product;
}

// The last column is the translation, which is where the frame's own origin lands in frame 0.
std::array<double, 3> origin(const Transform& t) {
    return {t[0][3], t[1][3], t[2][3]};
}

std::string number(double value) {
    // The table's lengths are whole numbers.
    return std::to_string(static_cast<int>(value));
}

std::string degreesText(int value) {
    return std::to_string(value) + "°";
}

}  // namespace

// A twist other than 90 is taken as 0, so a joint with any other alphaDegrees needs a cosine and
// sine of its own here.
Transform dhTransform(double cosTheta, double sinTheta, const DhJoint& joint) {
    // Exact for the two twists the arm has.
    const double cosAlpha = joint.alphaDegrees == 90 ? 0.0 : 1.0;
    const double sinAlpha = joint.alphaDegrees == 90 ? 1.0 : 0.0;
    return {{
        {cosTheta, -sinTheta * cosAlpha, sinTheta * sinAlpha, joint.a * cosTheta},
        {sinTheta, cosTheta * cosAlpha, -cosTheta * sinAlpha, joint.a * sinTheta},
        {0, sinAlpha, cosAlpha, joint.d},
        {0, 0, 0, 1},
    }};
}

// Each partial product carries its frame's coordinates to frame 0. The waist has no length or
// offset, so frame 1 stays at the origin and is not returned. With all four angles at 0 the base
// turns x into +y, and the points are (0, 12, 0), (0, 22, 0) and (0, 30, 0): the arm stretched out
// along +y.
DhPoints dhChain(double cintura, double hombro, double codo, double muneca) {
    // cos(90° - w) = sin w and sin(90° - w) = cos w, without a rounded quarter turn.
    const Transform base = dhTransform(std::sin(cintura), std::cos(cintura), kDhJoints[0]);
    const Transform elbow =
        multiply(base, dhTransform(std::cos(hombro), std::sin(hombro), kDhJoints[1]));
    const Transform wrist =
        multiply(elbow, dhTransform(std::cos(codo), std::sin(codo), kDhJoints[2]));
    const Transform gripper =
        multiply(wrist, dhTransform(std::cos(muneca), std::sin(muneca), kDhJoints[3]));
    return {origin(elbow), origin(wrist), origin(gripper)};
}

TextDocument explainDh() {
    TextDocument doc;
    doc.title("Tabla de Denavit-Hartenberg del brazo");
    doc.paragraph(
        "Convenio clásico: la articulación i gira θi alrededor de z(i-1), avanza d a lo largo "
        "de z(i-1), a a lo largo de x(i) y gira α alrededor de x(i): "
        "Ai = Rot(z, θi) · Tras(z, di) · Tras(x, ai) · Rot(x, αi). Las longitudes van en las "
        "unidades del brazo.");
    std::vector<std::vector<std::string>> rows;
    int i = 0;
    for (const DhJoint& joint : kDhJoints) {
        rows.push_back(
            {std::to_string(++i) + " " + joint.name, joint.theta, number(joint.d), number(joint.a),
             degreesText(joint.alphaDegrees),
             degreesText(joint.range.lowest) + " a " + degreesText(joint.range.highest)});
    }
    doc.table({"articulación", "θ", "d", "a", "α", "recorrido"}, rows);
    doc.paragraph(
        "El marco 0 es el de la pantalla de cinemática directa: el hombro en el origen, z hacia "
        "arriba, x e y sobre el suelo. El origen del marco 2 es el codo, el del 3 la muñeca y el "
        "del 4 la base de la pinza; T = A1 · A2 · A3 · A4.");
    // The relation for θ1 is also in the theta text of kDhJoints and in the swapped sine and
    // cosine of dhChain; the three have to change together.
    doc.paragraph(
        "La cintura lleva el brazo de +y hacia +x (x = r·sen(cintura), y = r·cos(cintura)), al "
        "revés del giro positivo alrededor de z: por eso θ1 = 90° − cintura. El codo se mide "
        "desde el primer eslabón y la muñeca desde el segundo, así que θ3 y θ4 son los ángulos "
        "de las barras tal cual.");
    // These limits of the search are plain text here, not read from a constant, so a change in the
    // search has to be copied by hand.
    doc.paragraph(
        "Los recorridos son los de las barras de la pantalla de cinemática directa. La búsqueda "
        "de la cinemática inversa prueba el hombro de 120° hacia abajo hasta 45.23° y exige el "
        "codo y la muñeca dentro de esos recorridos, sin llegar a sus extremos.");
    return doc;
}

}  // namespace cinematica
