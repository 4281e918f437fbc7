/*
 * Lets assistive tools read, select and, unless the box is read-only, edit the text of a
 * QLineEdit. The box holds all the state, and each method asks it afresh. interface_cast decides
 * which interfaces a tool gets. Deleting and inserting both go through replaceText, which checks
 * the read-only flag again, since a tool may have obtained the editing interface before the flag
 * changed.
 */
#include "TextBoxAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace cinematica {

TextBoxAccessible::TextBoxAccessible(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* TextBoxAccessible::box() const {
    return static_cast<QLineEdit*>(widget());
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        // Decided at each request, so the answer follows the box's flag. As above, the cast moves
        // the pointer to the base the caller will read it as.
        return box()->isReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Both flags come from one reading of the box, so they cannot contradict each other.
    const bool readOnly = box()->isReadOnly();
    state.readOnly = readOnly;
    state.editable = !readOnly;
    state.selectableText = true;
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        return box()->text();
    }
    return QAccessibleWidget::text(type);
}

void TextBoxAccessible::setText(QAccessible::Text type, const QString& text) {
    if (type == QAccessible::Value) {
        // A value can be written without the editable-text interface, and QLineEdit::setText()
        // works on a read-only box too, so the flag must be checked here as well.
        if (!box()->isReadOnly()) {
            box()->setText(text);
        }
        // A refused value ends here too and does not go on to the base class.
        return;
    }
    QAccessibleWidget::setText(type, text);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    // Any index but 0 reports 0 and 0, the same as no selection. Four characters selected from
    // offset 1 give 1 and 5.
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + int(box()->selectedText().size());
    }
}

int TextBoxAccessible::selectionCount() const {
    return box()->hasSelectedText() ? 1 : 0;
}

// Selecting and moving the cursor change nothing the box holds, and the user may do
// both in a read-only box too.
void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    // The box's single selection is replaced, not extended.
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        box()->deselect();
    }
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // The end offset becomes a length: 1 and 5 select four characters from 1.
        box()->setSelection(startOffset, endOffset - startOffset);
    }
}

int TextBoxAccessible::cursorPosition() const {
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position) {
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
    const QString all = box()->text();
    // Only a start outside the text or an end before the start is refused; an end too large is cut
    // by mid(), so "17,3" from 2 to 10 gives ",3".
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size()) {
        return {};
    }
    return all.mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const {
    return int(box()->text().size());
}

QRect TextBoxAccessible::characterRect(int offset) const {
    const QString all = box()->text();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    // The text is right-aligned in the box's contents; each character's cell, on screen.
    const QFontMetrics metrics(box()->font());
    const QRect contents = box()->contentsRect().adjusted(2, 0, -2, 0);
    // Starts from the right edge, goes back by the whole text's width and forward by the part
    // before the offset: edge 80, text 30, part 12 give 62.
    const int left = contents.right() + 1 - metrics.horizontalAdvance(all) +
                     metrics.horizontalAdvance(all.left(offset));
    const QRect cell(left, contents.top() + (contents.height() - metrics.height()) / 2,
                     metrics.horizontalAdvance(all.at(offset)), metrics.height());
    return QRect(box()->mapToGlobal(cell.topLeft()), cell.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {
    // The boxes show their whole text.
}

QString TextBoxAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// Each edit goes through the box as typing does, so its change notifications and its
// cursor follow; a read-only box is never asked (it has no editable-text interface).
void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
    // Replacing with nothing deletes: offsets 1 and 3 in "12,5" leave "15".
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
    // An empty range removes nothing, so the text goes in before the offset; an offset equal to
    // the length appends.
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QLineEdit* const b = box();
    const int length = int(b->text().size());
    // Stricter than reading: an end beyond the text refuses the whole edit instead of being cut.
    if (b->isReadOnly() || startOffset < 0 || endOffset < startOffset || endOffset > length) {
        return;
    }
    b->setText(b->text().replace(startOffset, endOffset - startOffset, text));
    // setText() leaves the cursor at the end, so it is moved to just after the new text: "345"
    // over offsets 0 to 2 of "12,5" gives "345,5" with the cursor at 3.
    b->setCursorPosition(startOffset + int(text.size()));
}

}  // namespace cinematica
