#pragma once

#include <vector>

#include "Surface.h"

namespace cinematica {

// One call made on a surface, with its arguments. Unused fields stay zero: a is the
// point of setCurrentPoint and lineTo, the start of a line, the top-left corner of
// setView and the centre of a circle; b the end of a line and the bottom-right corner.
struct SurfaceCall {
    enum class Kind { Clear, SetView, SetCurrentPoint, Line, LineTo, Circle };
    Kind kind = Kind::Clear;
    ViewPoint a;
    ViewPoint b;
    Color color = 0;
    float radius = 0;
    friend bool operator==(const SurfaceCall&, const SurfaceCall&) = default;
};

// A surface that draws nothing and logs every call in order, for checking what the
// drawing code asks of a surface and for measuring it without a window system.
class RecordingSurface : public Surface {
  public:
    void clear() override;
    void setView(ViewPoint topLeft, ViewPoint bottomRight) override;
    void setCurrentPoint(ViewPoint p) override;
    void line(ViewPoint from, ViewPoint to, Color color) override;
    void lineTo(ViewPoint to, Color color) override;
    void circle(ViewPoint centre, float radius) override;

    const std::vector<SurfaceCall>& calls() const { return calls_; }
    // Forgets the log but keeps its storage, so a measured loop does not allocate.
    void forget() { calls_.clear(); }

  private:
    std::vector<SurfaceCall> calls_;
};

}  // namespace cinematica
