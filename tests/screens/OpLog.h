#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "Surface.h"

namespace cinematica::test {

// A surface that writes down every operation it receives, one readable line each, so
// tests can compare what a screen drew with what a reference drawing gives.
class OpLog : public Surface {
  public:
    void clear() override { ops_ << QStringLiteral("clear"); }
    void setView(ViewPoint topLeft, ViewPoint bottomRight) override {
        ops_ << QStringLiteral("setView %1 %2").arg(point(topLeft), point(bottomRight));
    }
    void setCurrentPoint(ViewPoint p) override { ops_ << QStringLiteral("at %1").arg(point(p)); }
    void line(ViewPoint from, ViewPoint to, Color color) override {
        ops_ << QStringLiteral("line %1 %2 %3").arg(point(from), point(to)).arg(color, 6, 16);
    }
    void lineTo(ViewPoint to, Color color) override {
        ops_ << QStringLiteral("lineTo %1 %2").arg(point(to)).arg(color, 6, 16);
    }
    void circle(ViewPoint centre, float radius) override {
        ops_ << QStringLiteral("circle %1 %2").arg(point(centre)).arg(radius, 0, 'g', 9);
    }

    const QStringList& ops() const { return ops_; }
    // Operations received since the given count.
    QStringList since(qsizetype mark) const { return ops_.mid(mark); }
    qsizetype size() const { return ops_.size(); }

  private:
    static QString point(ViewPoint p) {
        // Nine digits tell every float apart.
        return QStringLiteral("(%1, %2)").arg(p.x, 0, 'g', 9).arg(p.y, 0, 'g', 9);
    }

    QStringList ops_;
};

}  // namespace cinematica::test
