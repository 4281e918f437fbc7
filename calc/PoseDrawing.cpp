#include "PoseDrawing.h"

#include "AngleConversion.h"
#include "InverseSearch.h"

namespace cinematica {

PoseDrawing::PoseDrawing(bool gripperClosed) : scene_(variables_, surface_) {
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
    surface_.clear();
    scene_.frame();
    scene_.Calcular(tet0, tet1, tet2, tet3);
}

void PoseDrawing::inverse(const Solution& solution) {
    surface_.clear();
    scene_.frame();
    scene_.PonerLineas(solution.teta0, solution.teta1, solution.teta2, solution.teta3);
}

void PoseDrawing::paint(QPainter& painter, QSize size) const {
    surface_.paintPicture(painter, size);
}

}  // namespace cinematica
