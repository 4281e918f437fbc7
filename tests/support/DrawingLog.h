#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <QByteArray>

#include "RecordingSurface.h"

namespace cinematica {

// How Qt Test prints a list of calls when a comparison fails: one short line a call.
inline char* toString(const std::vector<SurfaceCall>& calls) {
    static const char* const kNames[] = {"clear", "setView", "at", "line", "lineTo", "circle"};
    const auto point = [](ViewPoint p) {
        return QByteArray::number(p.x, 'g', 9) + ',' + QByteArray::number(p.y, 'g', 9);
    };
    QByteArray text = QByteArray::number(qsizetype(calls.size())) + " calls";
    for (const SurfaceCall& call : calls) {
        text += "\n  " + QByteArray(kNames[int(call.kind)]) + ' ' + point(call.a) + ' ' +
                point(call.b) + ' ' + QByteArray::number(call.color, 16) + ' ' +
                QByteArray::number(call.radius, 'g', 9);
    }
    return qstrdup(text.constData());
}

}  // namespace cinematica

namespace cinematica::test {

// The view layer's recording surface with the questions the screen tests ask of it.
class DrawingLog : public RecordingSurface {
  public:
    using Kind = SurfaceCall::Kind;
    using Calls = std::vector<SurfaceCall>;

    std::size_t size() const { return calls().size(); }
    long count(Kind kind) const {
        return std::count_if(calls().begin(), calls().end(),
                             [kind](const SurfaceCall& call) { return call.kind == kind; });
    }
    bool empty() const { return calls().empty(); }
    // The calls from the given index on.
    Calls from(std::size_t first) const {
        return first >= calls().size() ? Calls{} : Calls(calls().begin() + first, calls().end());
    }
    // The calls between the n-th clear (0-based) and the next one.
    Calls afterClear(long n) const {
        Calls part;
        long seen = -1;
        for (const SurfaceCall& call : calls()) {
            if (call.kind == Kind::Clear) {
                ++seen;
            } else if (seen == n) {
                part.push_back(call);
            }
        }
        return part;
    }
    // The calls of several drawings, one after the other.
    static Calls joined(std::initializer_list<Calls> parts) {
        Calls all;
        for (const Calls& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }
    // Makes the same calls, in the same order, on another surface.
    void replayOn(Surface& surface) const {
        for (const SurfaceCall& call : calls()) {
            switch (call.kind) {
                case Kind::Clear:
                    surface.clear();
                    break;
                case Kind::SetView:
                    surface.setView(call.a, call.b);
                    break;
                case Kind::SetCurrentPoint:
                    surface.setCurrentPoint(call.a);
                    break;
                case Kind::Line:
                    surface.line(call.a, call.b, call.color);
                    break;
                case Kind::LineTo:
                    surface.lineTo(call.a, call.color);
                    break;
                case Kind::Circle:
                    surface.circle(call.a, call.radius);
                    break;
            }
        }
    }
};

}  // namespace cinematica::test
