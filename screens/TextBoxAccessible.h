#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace cinematica {

// What assistive technology reads of a text box: its whole text, through a text
// interface that answers for any offset and boundary from the text the box shows. (Qt's
// own line-edit interface cuts the last character off the line a screen reader asks for
// at the character before the cursor: "-9" for "-90", nothing for "0".)
//
// A read-only box says so and offers no editable-text interface, so an assistive tool
// cannot write into it, as the user cannot type into it. A box the user types into is
// editable and takes text from assistive tools too.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit TextBoxAccessible(QLineEdit* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;

    // Text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Editable-text interface, offered only by boxes the user types into.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

  private:
    QLineEdit* box() const;
};

}  // namespace cinematica
