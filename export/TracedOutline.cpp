/*
 * Turns an outline picture into paths to fill. The ink is split into shapes first; smooth curves
 * are kept only if drawing them back leaves the areas unchanged, and otherwise the same shapes are
 * traced along their pixels.
 */
#include "TracedOutline.h"

#include "AreaMatch.h"
#include "CurveTracing.h"
#include "InkShapes.h"

#include <algorithm>
#include <cmath>

namespace edgewise {

namespace {

bool KeepsTheAreas(const InkShapes& page, const std::vector<QPainterPath>& shapes, double pen) {
    const QSize size(page.Width, page.Height);
    struct Drawing {
        int scale;
        bool antialiased;
    };
    for (const Drawing drawing : {Drawing{1, false}, Drawing{1, true}, Drawing{2, false}}) {
        const QImage image = DrawShapes(shapes, size, drawing.scale, drawing.antialiased, pen);
        if (!ChangedAreas(page, image, drawing.scale).empty()) {
            return false;
        }
    }
    return true;
}

std::vector<QPainterPath> PixelOutlines(const InkShapes& page) {
    std::vector<QPainterPath> shapes;
    shapes.reserve(page.count());
    for (std::size_t shape = 0; shape < page.count(); ++shape) {
        shapes.push_back(PixelOutline(page, static_cast<std::int32_t>(shape)));
    }
    return shapes;
}

} // namespace

LineStyle LineStyleOf(std::int32_t printLines) {
    return printLines == 1 ? LineStyle::Pixels : LineStyle::Smooth;
}

double PenForThinLines(double mmPerPixel) {
    if (mmPerPixel <= 0) {
        return 0;
    }
    // A slanted line is already about 0.707 of a pixel thick, so the pen adds only what is
    // lacking. At 0.8 mm a pixel 0.375 is needed and the pen is 0; at 0.3 mm it is 0.293.
    return std::max(0.0, ThinnestLineMm / mmPerPixel - std::sqrt(0.5));
}

TracedOutline TraceOutline(const Image32& outline, LineStyle style, double pen) {
    const InkShapes page = FindInkShapes(outline);
    TracedOutline traced;
    traced.Pen = pen;
    if (style == LineStyle::Smooth) {
        traced.Shapes = SmoothShapes(page);
        traced.Smooth = KeepsTheAreas(page, traced.Shapes, pen);
        if (traced.Smooth) {
            return traced;
        }
    }
    traced.Shapes = PixelOutlines(page);
    // The caller's pen was meant for smooth curves; stroking would make the pixel squares larger.
    traced.Pen = 0;
    return traced;
}

} // namespace edgewise
