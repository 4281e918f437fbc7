#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace cinematica {

// What a screen tells a screen reader without moving the focus: a short text (a new
// verdict, the gripper base after a joint step, a button's new caption), spoken as soon
// as it is announced. Assistive technology sees it as a notification of the screen's
// window whose name is the text; each announcement shows it anew, and a screen reader
// speaks a notification when it is shown. (Qt 6.4 passes name and description changes to
// AT-SPI with the object instead of the text, which Orca drops, and has no announcement
// event of its own there.)
//
// Nothing is announced while the screen is hidden: the forward screen's load step sets
// its readouts before it is first shown.
class Announcement : public QObject {
    Q_OBJECT
  public:
    // How long after the last of a burst of steps (a held arrow key, Page keys, the
    // cascade of "Home") a settled text is announced: longer than the usual delay before
    // a held key repeats, so a held key is heard once, when it is let go.
    static constexpr int kSettleMilliseconds = 700;

    // The screen's announcement, made on first use.
    static Announcement& of(QWidget& screen);

    // The screen's announcement if it has one.
    static Announcement* find(const QWidget& screen);

    const QString& text() const { return text_; }

    // Announces the text now.
    void announce(const QString& text);

    // Announces the text once the steps have settled: a later call before then replaces
    // it, and a text equal to the last one settled is not announced again.
    void announceWhenSettled(const QString& text);

    // Whether a settled text is waiting to be announced.
    bool isPending() const { return settle_.isActive(); }

  signals:
    // Each announcement as it is shown to assistive technology.
    void announced(const QString& text);

  private:
    explicit Announcement(QWidget& screen);
    bool screenShown() const;
    void announceSettled();

    QWidget& screen_;
    QString text_;
    QString pending_;
    QString lastSettled_;
    QTimer settle_;
};

}  // namespace cinematica
