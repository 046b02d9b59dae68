#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace edgewise {

// A page drawn sharp: each of its pixels a square of a whole number of screen pixels. On a screen with
// a device pixel ratio that is not whole (150 %) a whole zoom of the widget's own pixels would give
// squares of uneven sizes, so the zoom is counted in the screen's pixels.

// The largest whole number of screen pixels per picture pixel with which the picture fits in room
// (in the widget's own pixels) at ratio screen pixels per widget pixel; at least 1.
int WholeDeviceZoom(QSize picture, QSize room, qreal ratio);

// How large, in the widget's own pixels, the picture is drawn at deviceZoom screen pixels per pixel.
QSizeF ShownSize(QSize picture, int deviceZoom, qreal ratio);

// The widget's own pixels that hold the picture at deviceZoom, rounded up to whole ones.
QSize RoomFor(QSize picture, int deviceZoom, qreal ratio);

// The zoom step a picture window starts with on a screen of physicalDpi screen pixels per inch at
// ratio screen pixels per widget pixel: 1 where a widget pixel is about a 96 dpi pixel, 2 or 3 on a
// dense screen that the desktop does not scale (a 4K monitor at 100 %), so that a page is not a
// stamp. Sizes a screen reports that no screen has count as 96 dpi.
int DensityZoom(qreal physicalDpi, qreal ratio);

} // namespace edgewise
