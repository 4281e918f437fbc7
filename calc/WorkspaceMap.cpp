/*
 * Works out which whole-number targets the arm can reach and draws them as a map. The constructor
 * runs the search once per target and stores the candidate found; the lists, counts and panels are
 * then produced without searching again. The optional height selects the layout, one large top
 * view or a small one per height, and the side view appears in both. Positions are fixed pixel
 * sums, so size() and the paint methods must add up the same constants, or panels would run off
 * the picture.
 */
#include "WorkspaceMap.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include "InverseSearch.h"

namespace cinematica {

namespace {

const QColor kPaper(255, 255, 255);
const QColor kEmptyCell(236, 236, 236);
const QColor kReachableCell(31, 78, 156);
const QColor kBaseMark(220, 30, 30);
const QColor kInk(0, 0, 0);
const QColor kHeightLine(230, 140, 0);

constexpr int kMargin = 16;
// Cell sizes in pixels: the small multiples, the side view, one height on its own.
constexpr int kSmallCell = 3;
constexpr int kSideCell = 5;
constexpr int kLargeCell = 10;
constexpr int kColumns = 6;
// Room around a panel for its caption, axis names and tick numbers.
constexpr int kCaption = 16;
constexpr int kTickRoom = 28;
// Holds the two rows paintHeader writes: the title from 8 to 28 and the legend from 32 to 46.
constexpr int kHeaderText = 52;

QFont font(int pixels, bool bold = false) {
    // The style hint lets Qt choose another sans serif font where this family is not installed.
    // Sizes are in pixels, like the layout, so the text does not grow with the screen's
    // resolution.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// One axis of a panel: the value at its left or top end and at its right or bottom end.
struct Axis {
    int start;
    int end;
    // Both ends count: an axis from 30 to -30 has 61 cells.
    int cells() const { return (end > start ? end - start : start - end) + 1; }
    // Steps from the start in whichever direction the axis runs: from 30 to -30, the value 10 has
    // offset 20, and at(20) gives 10 back.
    int offset(int value) const { return end > start ? value - start : start - value; }
    // The value at an offset from the start.
    int at(int offset) const { return end > start ? start + offset : start - offset; }
};

// A grid of cells, one per whole target, filled where reachable; the base marked; the
// axis names written beside it and, with ticks, every tenth value.
template <typename Filled>
void paintPanel(QPainter& p, int left, int top, int cell, Axis across, Axis down,
                const QString& acrossName, const QString& downName, QPoint base, bool ticks,
                Filled filled) {
    const int width = across.cells() * cell;
    const int height = down.cells() * cell;
    p.fillRect(left, top, width, height, kEmptyCell);
    // The filled cells of each row as runs, all in one path: a single shape per panel in an
    // SVG instead of a rectangle per cell, the same pixels in a PNG.
    QPainterPath cells;
    // Filled cells that touch in a row are joined: columns 3 to 7 become one rectangle 5 cells
    // wide.
    for (int row = 0; row < down.cells(); ++row) {
        const int d = down.at(row);
        // The header has no increment because the body moves column, by one over an empty cell or
        // past a whole run.
        for (int column = 0; column < across.cells();) {
            if (!filled(across.at(column), d)) {
                ++column;
                continue;
            }
            const int first = column;
            // The bound is tested first, so filled is not asked about a column beyond the axis
            // when a run reaches the right edge.
            while (column < across.cells() && filled(across.at(column), d)) {
                ++column;
            }
            cells.addRect(left + first * cell, top + row * cell, (column - first) * cell, cell);
        }
    }
    p.fillPath(cells, kReachableCell);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(left, top, width, height);

    // The base: a red disc on the origin's cell.
    const double r = std::max(2.5, cell * 0.9);
    // The extra half cell leads to the middle of the cell. With 10-pixel cells on an axis from 30
    // to -30, the value 0 has offset 30 and its centre lies 305 pixels from the left edge.
    const QPointF centre(left + (across.offset(base.x()) + 0.5) * cell,
                         top + (down.offset(base.y()) + 0.5) * cell);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBaseMark);
    p.drawEllipse(centre, r, r);
    // Smoothing is for the disc alone; the frame, the ticks and later panels are drawn without it.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);

    p.setFont(font(ticks ? 12 : 10, true));
    // With ticks the name moves down, leaving the strip just under the panel to the numbers; the
    // name of the other axis moves left for the same reason.
    p.drawText(QRect(left, top + height + (ticks ? 14 : 1), width, 14), Qt::AlignHCenter,
               acrossName);
    p.drawText(QRect(left - (ticks ? 40 : 14), top, 12, height), Qt::AlignVCenter | Qt::AlignRight,
               downName);
    if (!ticks) {
        return;
    }
    p.setFont(font(10));
    // Goes from the lower value to the higher even when the axis runs backwards, since offset
    // finds the place. The remainder test holds for negative values too: -20 % 10 is 0.
    for (int a = std::min(across.start, across.end); a <= std::max(across.start, across.end); ++a) {
        if (a % 10 == 0) {
            const int x = left + across.offset(a) * cell + cell / 2;
            p.drawLine(x, top + height, x, top + height + 3);
            p.drawText(QRect(x - 20, top + height + 3, 40, 12), Qt::AlignHCenter,
                       QString::number(a));
        }
    }
    for (int d = std::min(down.start, down.end); d <= std::max(down.start, down.end); ++d) {
        if (d % 10 == 0) {
            const int y = top + down.offset(d) * cell + cell / 2;
            p.drawLine(left - 3, y, left, y);
            p.drawText(QRect(left - 26, y - 6, 22, 12), Qt::AlignVCenter | Qt::AlignRight,
                       QString::number(d));
        }
    }
}

// A top view: looking down on the floor, x (the arm's reach at waist 0) upwards and y
// to the left, as a right-handed frame shows from above.
const Axis kTopAcross{WorkspaceMap::kMaxYZ, -WorkspaceMap::kMaxYZ};
// Runs from the largest x down to 0, which puts the base on the bottom row.
const Axis kTopDown{WorkspaceMap::kMaxX, 0};
// The side view: x to the right, z upwards.
const Axis kSideAcross{0, WorkspaceMap::kMaxX};
const Axis kSideDown{WorkspaceMap::kMaxYZ, -WorkspaceMap::kMaxYZ};

int topViewWidth(int cell) {
    return kTopAcross.cells() * cell;
}
int topViewHeight(int cell) {
    return kTopDown.cells() * cell;
}
int sideViewWidth() {
    return kSideAcross.cells() * kSideCell;
}
int sideViewHeight() {
    return kSideDown.cells() * kSideCell;
}

constexpr int kAllHeights = 2 * WorkspaceMap::kMaxYZ + 1;
int smallSlotWidth() {
    // The room on the left holds the name of the vertical axis, and the same is left on the right:
    // 61 cells of 3 pixels and twice 16 make 215.
    return topViewWidth(kSmallCell) + 2 * kCaption;
}
int smallSlotHeight() {
    // The caption goes above the panel and the name of the horizontal axis below it: 16 + 93 + 16
    // = 125.
    return kCaption + topViewHeight(kSmallCell) + kCaption;
}
int smallRows() {
    // Rounds up so that a part-filled row still counts: 61 heights in 6 columns give 66 / 6 = 11
    // rows, the last with a single panel.
    return (kAllHeights + kColumns - 1) / kColumns;
}

}  // namespace

// All heights are solved even when one is chosen, because the side view needs every z. With the
// ranges named in the title that is 31 * 61 * 61 = 115351 searches, all made before the
// constructor returns.
WorkspaceMap::WorkspaceMap(std::optional<int> height)
    : height_(height), candidates_(static_cast<std::size_t>((kMaxX + 1) * kSide * kSide), 0) {
    for (int x = 0; x <= kMaxX; ++x) {
        for (int y = -kMaxYZ; y <= kMaxYZ; ++y) {
            for (int z = -kMaxYZ; z <= kMaxYZ; ++z) {
                // The inverse screen reads its whole-number boxes into floats.
                const Solution s = BuscarSolucion(static_cast<float>(x), static_cast<float>(y),
                                                  static_cast<float>(z));
                // 0 can stand for no solution because candidates are numbered from 1.
                candidates_[index(x, y, z)] = s.found ? s.candidate : 0;
            }
        }
    }
}

// Lists targets by rising z, then x, then y, each with its stored candidate. A chosen height keeps
// only its own layer, and one outside the range gives an empty list.
std::vector<WorkspaceMap::Target> WorkspaceMap::reachable() const {
    std::vector<Target> targets;
    for (int z = -kMaxYZ; z <= kMaxYZ; ++z) {
        if (height_ && *height_ != z) {
            continue;
        }
        for (int x = 0; x <= kMaxX; ++x) {
            for (int y = -kMaxYZ; y <= kMaxYZ; ++y) {
                if (reachableAt(x, y, z)) {
                    targets.push_back({x, y, z, candidates_[index(x, y, z)]});
                }
            }
        }
    }
    return targets;
}

int WorkspaceMap::countAt(int z) const {
    int n = 0;
    for (int x = 0; x <= kMaxX; ++x) {
        for (int y = -kMaxYZ; y <= kMaxYZ; ++y) {
            n += reachableAt(x, y, z) ? 1 : 0;
        }
    }
    return n;
}

// Flattens the map along y for the side view: a cell is filled as soon as one y at that x and z
// can be reached.
bool WorkspaceMap::reachableSideways(int x, int z) const {
    for (int y = -kMaxYZ; y <= kMaxYZ; ++y) {
        if (reachableAt(x, y, z)) {
            return true;
        }
    }
    return false;
}

QSize WorkspaceMap::size() const {
    const int sideBlock = kTickRoom + 16 + sideViewWidth() + kMargin;
    if (height_) {
        const int width = kMargin + kTickRoom + 16 + topViewWidth(kLargeCell) + kMargin + sideBlock;
        // The height comes from the side view, 305 pixels. The large top view is 5 pixels taller,
        // which the room for ticks and margin below absorbs; check this again after changing a
        // cell size.
        const int height = kHeaderText + kCaption + sideViewHeight() + kTickRoom + 16 + kMargin;
        return {width, height};
    }
    // Six slots of 215 and two margins make 1322 across. Down, the header and side view take 433,
    // the 11 rows of 125 take 1375 and the last margin 16, in all 1824.
    const int width = kMargin + kColumns * smallSlotWidth() + kMargin;
    const int height = kHeaderText + kCaption + sideViewHeight() + kTickRoom + 16 + kMargin +
                       smallRows() * smallSlotHeight() + kMargin;
    return {width, height};
}

// Only the background and the header's text follow the size passed in. The panels keep their fixed
// pixel positions and are not scaled, so the size should be at least that of size().
void WorkspaceMap::paint(QPainter& painter, QSize size) const {
    painter.fillRect(QRect(QPoint(0, 0), size), kPaper);
    paintHeader(painter, size.width());
    if (height_) {
        paintOneHeight(painter, *height_);
    } else {
        paintAllHeights(painter);
    }
}

void WorkspaceMap::paintHeader(QPainter& p, int width) const {
    int total = 0;
    for (int z = -kMaxYZ; z <= kMaxYZ; ++z) {
        total += countAt(z);
    }
    p.setPen(kInk);
    p.setFont(font(15, true));
    QString title = QStringLiteral(
                        "Alcance del brazo: %1 de %2 objetivos con solución (x de 0 a 30, y y z de "
                        "-30 a 30, en pasos enteros)")
                        .arg(total)
                        .arg((kMaxX + 1) * kSide * kSide);
    // A chosen height replaces the title for the whole volume with its own count.
    if (height_) {
        title = QStringLiteral("Alcance del brazo a la altura z = %1: %2 objetivos con solución")
                    .arg(*height_)
                    .arg(countAt(*height_));
    }
    p.drawText(QRect(kMargin, 8, width - 2 * kMargin, 20), Qt::AlignLeft | Qt::AlignVCenter, title);

    // Legend: a filled cell, the base, the naming.
    const int y = 32;
    p.fillRect(kMargin, y + 2, 10, 10, kReachableCell);
    p.setFont(font(11));
    p.drawText(QRect(kMargin + 14, y, 110, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("con solución"));
    p.fillRect(kMargin + 110, y + 2, 10, 10, kEmptyCell);
    p.drawText(QRect(kMargin + 124, y, 110, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("sin solución"));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(kBaseMark);
    p.setPen(QPen(kInk, 1));
    // The radius matches the disc of the side view, where 5-pixel cells give 5 * 0.9 = 4.5.
    p.drawEllipse(QPointF(kMargin + 225, y + 7), 4.5, 4.5);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.drawText(QRect(kMargin + 234, y, 170, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("base del brazo (hombro)"));
    p.drawText(QRect(kMargin + 400, y, width - kMargin - 400, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("x = r·cos(cintura), y = r·sen(cintura), z la altura, como en la "
                              "pantalla de cinemática inversa"));
}

void WorkspaceMap::paintTopView(QPainter& p, int left, int top, int cell, int z, bool ticks) const {
    // paintPanel passes the across value first, which is y in this view, so the lambda takes y
    // before x and puts them back in order for reachableAt. Swapping its parameters would still
    // compile and would draw the wrong cells.
    paintPanel(p, left, top, cell, kTopAcross, kTopDown, QStringLiteral("y"), QStringLiteral("x"),
               QPoint(0, 0), ticks, [&](int y, int x) { return reachableAt(x, y, z); });
}

void WorkspaceMap::paintSideView(QPainter& p, int left, int top, int cell) const {
    p.setPen(kInk);
    p.setFont(font(12, true));
    p.drawText(QRect(left - kTickRoom, top - kCaption, sideViewWidth() + 2 * kTickRoom + 200,
                     kCaption - 2),
               Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Vista lateral (algún y)"));
    paintPanel(p, left, top, cell, kSideAcross, kSideDown, QStringLiteral("x"), QStringLiteral("z"),
               QPoint(0, 0), true, [&](int x, int z) { return reachableSideways(x, z); });
    if (height_) {
        // The chosen height across the side view.
        const int y = top + kSideDown.offset(*height_) * cell + cell / 2;
        p.setPen(QPen(kHeightLine, 2));
        p.drawLine(left - 2, y, left + sideViewWidth() + 2, y);
    }
}

void WorkspaceMap::paintOneHeight(QPainter& p, int z) const {
    const int top = kHeaderText + kCaption;
    // The 44 pixels after the margin hold the tick numbers, which start 26 pixels left of the
    // panel, and the axis name, which starts at 40.
    const int left = kMargin + kTickRoom + 16;
    p.setPen(kInk);
    p.setFont(font(12, true));
    p.drawText(QRect(left, top - kCaption, topViewWidth(kLargeCell), kCaption - 2),
               Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Vista superior, z = %1").arg(z));
    paintTopView(p, left, top, kLargeCell, z, true);
    // The same 44 pixels are left before the side view, as size() counts them in its side block.
    paintSideView(p, left + topViewWidth(kLargeCell) + kMargin + kTickRoom + 16, top, kSideCell);
}

void WorkspaceMap::paintAllHeights(QPainter& p) const {
    const int sideTop = kHeaderText + kCaption;
    paintSideView(p, kMargin + kTickRoom + 16, sideTop, kSideCell);
    p.setPen(kInk);
    p.setFont(font(11));
    // The note fills the space to the right of the side view, from 247 to 1290 pixels, within the
    // picture's 1322.
    p.drawText(QRect(kMargin + kTickRoom + 16 + sideViewWidth() + kMargin * 2, sideTop,
                     kColumns * smallSlotWidth() - sideViewWidth() - 4 * kMargin - kTickRoom, 80),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Debajo, una vista superior por altura, de z = 30 a z = -30: x "
                              "hacia arriba (0 a 30), y hacia la izquierda (30 a -30), como se ve "
                              "el suelo desde arriba. Cada vista dice cuántos objetivos tienen "
                              "solución a esa altura."));

    // Must equal the part of the height that size() counts above the rows of small views, 433
    // pixels; otherwise the last row would not fit as planned.
    const int gridTop = sideTop + sideViewHeight() + kTickRoom + 16 + kMargin;
    int slot = 0;
    // Slots fill from left to right, then down, starting at the top height. For z = 17 the slot is
    // 13, so column 1 and row 2, and the panel starts at 16 + 215 + 16 = 247 across and 433 + 250
    // + 16 = 699 down.
    for (int z = kMaxYZ; z >= -kMaxYZ; --z, ++slot) {
        const int left = kMargin + (slot % kColumns) * smallSlotWidth() + kCaption;
        const int top = gridTop + (slot / kColumns) * smallSlotHeight() + kCaption;
        p.setPen(kInk);
        p.setFont(font(11, true));
        p.drawText(QRect(left, top - kCaption, topViewWidth(kSmallCell), kCaption - 2),
                   Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("z = %1: %2").arg(z).arg(countAt(z)));
        paintTopView(p, left, top, kSmallCell, z, false);
    }
}

}  // namespace cinematica
