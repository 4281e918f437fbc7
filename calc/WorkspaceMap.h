#pragma once

#include <optional>
#include <vector>

#include <QSize>

class QPainter;

namespace cinematica {

// What the arm can reach of the targets the inverse screen's bars offer: x 0 to 30, y
// and z -30 to 30, whole steps, each searched as the screen searches it. Drawn as a
// map: a top view of each height (or of one chosen height) and a side view, in the
// inverse screen's naming (x = r·cos(cintura), y = r·sen(cintura), z the height), the
// reachable cells filled and the arm's base (the shoulder, at the origin) marked.
class WorkspaceMap {
  public:
    static constexpr int kMaxX = 30;
    static constexpr int kMaxYZ = 30;

    struct Target {
        int x, y, z;
        int candidate;  // the accepted shoulder candidate
    };

    // Sweeps every target; height, when given, is the one height the map shows.
    explicit WorkspaceMap(std::optional<int> height);

    // The reachable targets, by height from the lowest, then x, then y; only those of
    // the chosen height when there is one.
    std::vector<Target> reachable() const;
    // Reachable targets at a height.
    int countAt(int z) const;

    // The size the map is drawn at.
    QSize size() const;
    void paint(QPainter& painter, QSize size) const;

  private:
    static constexpr int kSide = 2 * kMaxYZ + 1;
    int index(int x, int y, int z) const {
        return (x * kSide + (y + kMaxYZ)) * kSide + (z + kMaxYZ);
    }
    bool reachableAt(int x, int y, int z) const { return candidates_[index(x, y, z)] != 0; }
    // Whether some y reaches (x, z): the side view.
    bool reachableSideways(int x, int z) const;

    void paintAllHeights(QPainter& painter) const;
    void paintOneHeight(QPainter& painter, int z) const;
    void paintTopView(QPainter& painter, int left, int top, int cell, int z, bool ticks) const;
    void paintSideView(QPainter& painter, int left, int top, int cell) const;
    void paintHeader(QPainter& painter, int width) const;

    std::optional<int> height_;
    // The accepted candidate of each target, 0 where there is no solution.
    std::vector<int> candidates_;
};

}  // namespace cinematica
