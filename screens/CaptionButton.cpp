/*
 * Paints a push button in two passes so that its caption can wrap, and adds Return and Enter to
 * the keys that press it.
 */
#include "CaptionButton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace cinematica {

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void CaptionButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The frame and face as the style draws them, then the caption, wrapped.
    const QString caption = option.text;
    // Emptied so the style does not draw its own unwrapped caption beneath the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const int margin = 2;
    const QRect textArea = rect().adjusted(margin, margin, -margin, -margin);
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) {
        // The ampersand is still removed from the caption, but no underline is drawn.
        flags |= Qt::TextHideMnemonic;
    }
    painter.drawItemText(textArea, flags, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textArea;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter arrives with KeypadModifier set; unmasked, it would count as a modified
    // key and go to the base class.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modifiers != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Repeats are accepted too, so a held key does not travel on to the parent widget.
    event->accept();
    // A held key presses once, as a held Space does.
    if (!event->isAutoRepeat()) {
        // The button shows as pressed for a moment, and clicked follows on release, not within
        // this call.
        animateClick();
    }
}

}  // namespace cinematica
