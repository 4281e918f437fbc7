#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstddef>
#include <vector>

#include "BackgroundCache.h"
#include "Picture.h"

class QPainter;
class QPalette;

namespace cinematica {

// Repaints a drawing area only where its picture changed, with the pixels a full paint
// of the picture gives, and without rasterising the picture's background again.
//
// A scroll-bar step clears and draws the whole picture again, yet most of it (the grid,
// the joints that did not move) comes out the same. Once the step's drawing is done,
// regionToRepaint() compares the picture shape by shape with the one last handed to it
// and returns where the two differ, gathered into bands of rows, with the area's two
// corner pixels. paint() then paints that region: the background (the fill and the
// shapes the picture marked as its background, the floor grid) is written back from the
// pixels the first full paint left on the window (BackgroundCache), and only the shapes
// after it are rasterised, every one that reaches the region, in order.
class IncrementalRepaint {
  public:
    // Where an area of this rectangle must be repainted for the picture as it is now,
    // since the picture last handed in here; empty when nothing changed.
    QRegion regionToRepaint(const Picture& picture, const QRect& area);

    // Paints the picture in the region (the painter is clipped to it) on an area of this
    // rectangle: through the kept background where the painter's device allows it, as
    // a full paint otherwise. True when the pixels painted may differ from a full
    // paint's at their edges (the region was cut short of the area's corners, by a
    // control over the area that repainted on its own): the next regionToRepaint()
    // then returns the region again, with the corners.
    bool paint(QPainter& painter, const QRegion& region, const Picture& picture, const QRect& area,
               const QPalette& palette);

    // Whether the background's pixels are kept, and the bytes they take.
    bool hasBackground() const { return !cache_.isEmpty(); }
    std::size_t backgroundBytes() const { return cache_.bytes(); }

  private:
    // Paints through the kept background, or makes it in a paint of the whole area;
    // false when the device or the region does not allow it. rasterised says whether
    // any shape after the background was painted.
    bool paintThroughBackground(QPainter& painter, const QRegion& region, const Picture& picture,
                                const QRect& area, const QPalette& palette, bool& rasterised);
    // Adds the pixels the shape can touch on the area to the bands of rows they fall
    // in: each band keeps the bounding rectangle of what it was given. A line gives each
    // band only the columns it crosses within the band's rows.
    void addToBands(const Shape& shape, const ViewMapping& mapping, const QRect& area);
    // The bands' rectangles as a region, and the bands emptied.
    QRegion takeBands();

    // The picture as the screen shows it (or will, once the region returned is painted).
    Picture shown_;
    // The band rectangles of the region being made, one per band of rows.
    std::vector<QRect> bands_;
    // A paint cut short, to be painted again with the corners.
    QRegion owed_;
    bool correcting_ = false;
    // The background's pixels and what they were made from: the region that paint
    // covered (pixels elsewhere, beneath an opaque control, are not the background's),
    // the shapes, the device's pixel ratio and format.
    BackgroundCache cache_;
    QRegion cacheArea_;
    std::vector<Shape> cacheShapes_;
    qreal cacheRatio_ = 0;
    QImage::Format cacheFormat_ = QImage::Format_Invalid;
};

}  // namespace cinematica
