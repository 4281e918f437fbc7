#pragma once

#include <algorithm>
#include <vector>

#include "RecordingSurface.h"

namespace cinematica::test {

// The view layer's recording surface with the questions the screen tests ask of it.
class DrawingLog : public RecordingSurface {
  public:
    using Kind = SurfaceCall::Kind;
    using Calls = std::vector<SurfaceCall>;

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
