/*
 * Answers an assistive tool's questions about a QLineEdit by asking the box at each call; no text,
 * selection or cursor is kept here. A tool reaches the text methods through interface_cast, which
 * hands out the text interface and leaves other types to the base class. Offsets count QChars from
 * 0, and an end offset lies one past the last character.
 */
#include "ReadOnlyBoxAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace cinematica {

ReadOnlyBoxAccessible::ReadOnlyBoxAccessible(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* ReadOnlyBoxAccessible::box() const {
    return static_cast<QLineEdit*>(widget());
}

void* ReadOnlyBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The caller reads the bare void* as a QAccessibleTextInterface, so the pointer must first
        // be moved to that base; a plain 'this' would point elsewhere in the object.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReadOnlyBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // These flags are set over the base class's answer without asking the box whether it is
    // read-only.
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
}

QString ReadOnlyBoxAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        return box()->text();
    }
    return QAccessibleWidget::text(type);
}

void ReadOnlyBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    // A line edit has at most one selection, so only index 0 can exist, and 0 and 0 mean none.
    // Three characters selected from offset 2 give 2 and 5.
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + int(box()->selectedText().size());
    }
}

int ReadOnlyBoxAccessible::selectionCount() const {
    return box()->hasSelectedText() ? 1 : 0;
}

// Selecting and moving the cursor change nothing the box holds, and the user may do
// both in a read-only box too.
void ReadOnlyBoxAccessible::addSelection(int startOffset, int endOffset) {
    // With only one selection to hold, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void ReadOnlyBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        box()->deselect();
    }
}

void ReadOnlyBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // QLineEdit takes a start and a length: offsets 2 and 5 become start 2, length 3.
        box()->setSelection(startOffset, endOffset - startOffset);
    }
}

int ReadOnlyBoxAccessible::cursorPosition() const {
    return box()->cursorPosition();
}

void ReadOnlyBoxAccessible::setCursorPosition(int position) {
    box()->setCursorPosition(position);
}

QString ReadOnlyBoxAccessible::text(int startOffset, int endOffset) const {
    const QString all = box()->text();
    // A start equal to the length passes and gives empty text, and mid() cuts an end beyond the
    // text: in "12,5", offsets 3 and 9 give "5".
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size()) {
        return {};
    }
    return all.mid(startOffset, endOffset - startOffset);
}

int ReadOnlyBoxAccessible::characterCount() const {
    return int(box()->text().size());
}

QRect ReadOnlyBoxAccessible::characterRect(int offset) const {
    const QString all = box()->text();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    // The text is right-aligned in the box's contents; each character's cell, on screen.
    const QFontMetrics metrics(box()->font());
    const QRect contents = box()->contentsRect().adjusted(2, 0, -2, 0);
    // right() is the last pixel inside, so + 1 gives the edge. With the edge at 100, a text 40
    // wide and 10 of it before the offset, the cell starts at 70.
    const int left = contents.right() + 1 - metrics.horizontalAdvance(all) +
                     metrics.horizontalAdvance(all.left(offset));
    const QRect cell(left, contents.top() + (contents.height() - metrics.height()) / 2,
                     metrics.horizontalAdvance(all.at(offset)), metrics.height());
    return QRect(box()->mapToGlobal(cell.topLeft()), cell.size());
}

int ReadOnlyBoxAccessible::offsetAtPoint(const QPoint& point) const {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void ReadOnlyBoxAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {
    // The boxes show their whole text.
}

QString ReadOnlyBoxAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes are reported, so the whole text counts as one run, whatever the offset.
    return {};
}

}  // namespace cinematica
