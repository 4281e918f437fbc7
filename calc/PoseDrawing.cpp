/*
 * Draws one arm pose off screen and paints it on request. The constructor sets up the model,
 * gripper and view; forward() or inverse() then replaces the drawing held by surface_, and paint()
 * copies it to a painter at the size asked for. A pose has to be drawn before paint() for the arm
 * to appear.
 */
#include "PoseDrawing.h"

#include "AngleConversion.h"
#include "InverseSearch.h"
#include "QtColor.h"

#include <QPalette>

namespace cinematica {

// The scene keeps drawing through these members, so their declaration order matters: variables_,
// surface_ and printPalette_ must be built before scene_.
PoseDrawing::PoseDrawing(bool gripperClosed, bool forPrint)
    : printPalette_(surface_),
      scene_(variables_, forPrint ? static_cast<Surface&>(printPalette_) : surface_) {
    if (forPrint) {
        // The drawing area's background and the joint discs' ink.
        QPalette paper = surface_.palette();
        paper.setColor(QPalette::Button, colorFromBgr(PrintPalette::kPaper));
        paper.setColor(QPalette::ButtonText, colorFromBgr(PrintPalette::kInk));
        surface_.setPalette(paper);
    }
    variables_.IniciarModelo();
    variables_.pinzaAbierta = -1;
    if (gripperClosed) {
        variables_.AlternarPinza();
    }
    scene_.setView();
}

void PoseDrawing::forward(float cintura, float hombro, float codo, float muneca) {
    const float tet0 = degreesToRadians(cintura);
    const float tet1 = degreesToRadians(hombro);
    const float tet2 = degreesToRadians(codo);
    const float tet3 = degreesToRadians(muneca);
    // Clearing first lets one object draw many poses in turn without the previous arm showing
    // through.
    surface_.clear();
    scene_.frame();
    scene_.Calcular(tet0, tet1, tet2, tet3);
}

void PoseDrawing::inverse(const Solution& solution) {
    surface_.clear();
    scene_.frame();
    // These angles go in as the search gives them, with no conversion from degrees as in
    // forward().
    scene_.PonerLineas(solution.teta0, solution.teta1, solution.teta2, solution.teta3);
}

void PoseDrawing::paint(QPainter& painter, QSize size) const {
    surface_.paintPicture(painter, size);
}

}  // namespace cinematica
