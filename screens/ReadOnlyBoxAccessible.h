#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace cinematica {

// What assistive technology reads of a read-only text box: its text, through the text
// interface, and a read-only state. It offers no editable-text interface, so a screen
// reader or another assistive tool cannot write into the box, as the user cannot type
// into it. (Qt's own line-edit interface says editable and takes such writes.)
class ReadOnlyBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ReadOnlyBoxAccessible(QLineEdit* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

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

  private:
    QLineEdit* box() const;
};

}  // namespace cinematica
