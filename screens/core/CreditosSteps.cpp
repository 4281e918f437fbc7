/*
 * Ties one button to navigation; the handler captures this, so the object must outlive its clicks.
 */
#include "CreditosSteps.h"

namespace cinematica {

CreditosSteps::CreditosSteps(Navigation& navigation, const Controls& controls)
    : navigation_(navigation) {
    controls.cmdSalir.onClicked(
        [this] { navigation_.navigate(ScreenName::creditos, ScreenName::principal); });
}

}  // namespace cinematica
