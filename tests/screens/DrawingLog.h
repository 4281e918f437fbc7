#pragma once

#include <algorithm>

#include <QList>
#include <QtGlobal>

#include "Surface.h"

namespace cinematica::test {

// A drawing surface that only writes down what it is asked to draw, in order.
class DrawingLog : public Surface {
  public:
    enum class Kind { Clear, SetView, SetCurrentPoint, Line, LineTo, Circle };
    struct Op {
        Kind kind;
        ViewPoint a{}, b{};
        Color color = 0;
        float radius = 0;
        friend bool operator==(const Op&, const Op&) = default;
    };

    void clear() override { ops.append({Kind::Clear}); }
    void setView(ViewPoint topLeft, ViewPoint bottomRight) override {
        ops.append({Kind::SetView, topLeft, bottomRight});
    }
    void setCurrentPoint(ViewPoint p) override { ops.append({Kind::SetCurrentPoint, p}); }
    void line(ViewPoint from, ViewPoint to, Color color) override {
        ops.append({Kind::Line, from, to, color});
    }
    void lineTo(ViewPoint to, Color color) override { ops.append({Kind::LineTo, {}, to, color}); }
    void circle(ViewPoint centre, float radius) override {
        ops.append({Kind::Circle, centre, {}, 0, radius});
    }

    qsizetype count(Kind kind) const {
        return std::count_if(ops.begin(), ops.end(),
                             [kind](const Op& op) { return op.kind == kind; });
    }
    bool drewColor(Color color) const {
        return std::any_of(ops.begin(), ops.end(), [color](const Op& op) {
            return (op.kind == Kind::Line || op.kind == Kind::LineTo) && op.color == color;
        });
    }
    // The operations between the n-th clear (0-based) and the next one.
    QList<Op> afterClear(qsizetype n) const {
        QList<Op> part;
        qsizetype seen = -1;
        for (const Op& op : ops) {
            if (op.kind == Kind::Clear) {
                ++seen;
                continue;
            }
            if (seen == n) {
                part.append(op);
            }
        }
        return part;
    }

    // Makes the same calls, in the same order, on another surface.
    void replayOn(Surface& surface) const {
        for (const Op& op : ops) {
            switch (op.kind) {
                case Kind::Clear:
                    surface.clear();
                    break;
                case Kind::SetView:
                    surface.setView(op.a, op.b);
                    break;
                case Kind::SetCurrentPoint:
                    surface.setCurrentPoint(op.a);
                    break;
                case Kind::Line:
                    surface.line(op.a, op.b, op.color);
                    break;
                case Kind::LineTo:
                    surface.lineTo(op.b, op.color);
                    break;
                case Kind::Circle:
                    surface.circle(op.a, op.radius);
                    break;
            }
        }
    }

    QList<Op> ops;
};

}  // namespace cinematica::test
