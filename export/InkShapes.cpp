#include "InkShapes.h"

#include "imaging/AreaCounting.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace edgewise {

namespace {

// Labels the ink 8-connected by a flood over a stack; the page is small.
void LabelShapes(InkShapes& shapes, const std::vector<std::uint32_t>& white) {
    const int width = shapes.Width;
    const int height = shapes.Height;
    shapes.Shape.assign(white.size(), -1);
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * width + x);
            if (white[at] != 0 || shapes.Shape[at] >= 0) {
                continue;
            }
            const auto shape = static_cast<std::int32_t>(shapes.Bounds.size());
            QRect bounds;
            shapes.Shape[at] = shape;
            stack.emplace_back(x, y);
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                bounds |= QRect(px, py, 1, 1);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx;
                        const int ny = py + dy;
                        if (!shapes.contains(nx, ny)) {
                            continue;
                        }
                        const std::size_t next = static_cast<std::size_t>(ny * width + nx);
                        if (white[next] == 0 && shapes.Shape[next] < 0) {
                            shapes.Shape[next] = shape;
                            stack.emplace_back(nx, ny);
                        }
                    }
                }
            }
            shapes.Bounds.push_back(bounds);
        }
    }
}

// The white 4-connected areas, numbered 0, 1, ... in the order of their first pixel.
void LabelAreas(InkShapes& shapes, const std::vector<std::uint32_t>& white) {
    const Components components = LabelComponents(white, shapes.Width, shapes.Height);
    std::vector<std::int32_t> areaOf(components.size.size(), -1);
    shapes.Area.assign(white.size(), -1);
    for (std::size_t at = 0; at < white.size(); ++at) {
        if (white[at] == 0) {
            continue;
        }
        std::int32_t& area = areaOf[static_cast<std::size_t>(components.label[at])];
        if (area < 0) {
            area = shapes.Areas++;
        }
        shapes.Area[at] = area;
    }
}

} // namespace

InkShapes FindInkShapes(const Image32& outline) {
    InkShapes shapes;
    shapes.Width = outline.width();
    shapes.Height = outline.height();
    const std::vector<std::uint32_t> white = WhiteMask(outline);
    LabelShapes(shapes, white);
    LabelAreas(shapes, white);
    return shapes;
}

QPainterPath PixelOutline(const InkShapes& shapes, std::int32_t shape) {
    // Every side of a shape pixel that faces a pixel outside the shape, directed so that the shape
    // lies on its right (y down): top to the right, right side down, bottom to the left, left side up.
    const QRect bounds = shapes.Bounds[static_cast<std::size_t>(shape)];
    const int stride = shapes.Width + 1;
    const auto vertex = [stride](int x, int y) { return y * stride + x; };
    std::unordered_multimap<int, int> next; // start vertex -> end vertex
    const auto inShape = [&](int x, int y) { return shapes.contains(x, y) && shapes.shapeAt(x, y) == shape; };
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            if (!inShape(x, y)) {
                continue;
            }
            if (!inShape(x, y - 1)) {
                next.emplace(vertex(x, y), vertex(x + 1, y));
            }
            if (!inShape(x + 1, y)) {
                next.emplace(vertex(x + 1, y), vertex(x + 1, y + 1));
            }
            if (!inShape(x, y + 1)) {
                next.emplace(vertex(x + 1, y + 1), vertex(x, y + 1));
            }
            if (!inShape(x - 1, y)) {
                next.emplace(vertex(x, y + 1), vertex(x, y));
            }
        }
    }
    // Chained into closed loops; where two pixels meet only at a corner either way round covers the
    // same pixels.
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    while (!next.empty()) {
        const auto first = next.begin();
        const int start = first->first;
        int at = first->second;
        next.erase(first);
        std::vector<int> loop{start};
        while (at != start) {
            loop.push_back(at);
            const auto edge = next.find(at);
            at = edge->second;
            next.erase(edge);
        }
        // Corners only: a vertex whose neighbours lie on one line is left out.
        const auto pointOf = [stride](int v) { return QPointF(v % stride, v / stride); };
        const std::size_t n = loop.size();
        bool begun = false;
        for (std::size_t i = 0; i < n; ++i) {
            const QPointF before = pointOf(loop[(i + n - 1) % n]);
            const QPointF here = pointOf(loop[i]);
            const QPointF after = pointOf(loop[(i + 1) % n]);
            const bool straight = (before.x() == here.x() && here.x() == after.x()) ||
                                  (before.y() == here.y() && here.y() == after.y());
            if (straight) {
                continue;
            }
            if (!begun) {
                path.moveTo(here);
                begun = true;
            } else {
                path.lineTo(here);
            }
        }
        path.closeSubpath();
    }
    return path;
}

} // namespace edgewise
