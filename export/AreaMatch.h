#pragma once

#include "InkShapes.h"

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <vector>

namespace edgewise {

// The page's shapes drawn back on their own: white paper, black ink, scale device pixels per page
// pixel, smoothed edges when antialiased (then a pixel is ink when it is darker than mid-grey), the
// boundaries stroked with a pen of pen page pixels as well when pen > 0.
QImage DrawShapes(const std::vector<QPainterPath>& shapes, QSize page, int scale, bool antialiased,
                  double pen);

// Where a drawing of the page (DrawShapes's, scale device pixels per page pixel) has other white
// 4-connected areas than the page itself: the page pixels near each place where two areas run
// together, an area breaks apart or is lost, or a new one opens inside the ink. None when every
// area of the page is one area of the drawing and the drawing has no other.
std::vector<QPoint> ChangedAreas(const InkShapes& page, const QImage& drawing, int scale);

} // namespace edgewise
