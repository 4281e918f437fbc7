/*
 * Writes the steps' captions and text colours into a QLabel.
 */
#include "LabelBinding.h"

#include <QLabel>
#include <QPalette>

#include "QtColor.h"

namespace cinematica {

void LabelBinding::setCaption(const std::string& caption) {
    label_.setText(QString::fromStdString(caption));
    // An empty std::function would throw if called; the callback runs after setText(), so it finds
    // the new caption.
    if (captionSet_) {
        captionSet_();
    }
}

void LabelBinding::setTextColor(Color color) {
    QPalette palette = label_.palette();
    palette.setColor(QPalette::WindowText, colorFromBgr(color));
    label_.setPalette(palette);
}

}  // namespace cinematica
