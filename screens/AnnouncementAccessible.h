#pragma once

#include <QAccessibleObject>

namespace cinematica {

class Announcement;

// An announcement as assistive technology reads it: a notification, the last child of
// its screen's window, named by the text last announced.
class AnnouncementAccessible : public QAccessibleObject {
  public:
    explicit AnnouncementAccessible(Announcement* announcement);

    QAccessibleInterface* parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;

  private:
    Announcement* announcement() const;
};

}  // namespace cinematica
