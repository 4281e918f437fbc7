/*
 * Passes the parent on to QFrame and sets nothing else.
 */
#include "PictureBox.h"

namespace cinematica {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {}

}  // namespace cinematica
