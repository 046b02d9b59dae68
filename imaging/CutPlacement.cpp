/*
 * Copies the picture's top-left corner onto the page one to one, without scaling. What lies beyond
 * the page is cut off, and page pixels the picture does not reach keep their values.
 */
#include "Placement.h"
#include "ReducibleSource.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace edgewise {

void CutPlacement(PictureSource& picture, Image32& page) {
    const int columns = std::min(page.width(), picture.width());
    std::vector<int> rows(static_cast<std::size_t>(std::max(0, std::min(page.height(), picture.height()))));
    if (columns <= 0 || rows.empty()) {
        return;
    }
    std::iota(rows.begin(), rows.end(), 0);
    // A source that can, decodes only what the page keeps.
    if (auto* reducible = dynamic_cast<ReducibleSource*>(&picture)) {
        reducible->keepTopLeft(columns, static_cast<int>(rows.size()));
    }
    picture.readRows(rows, [&](int y, int x, std::span<const std::uint32_t> pixels) {
        // A piece may run past the kept columns, so each pixel's column is tested.
        for (int i = 0; i < static_cast<int>(pixels.size()) && x + i < columns; ++i) {
            page.setRgb(x + i, y, pixels[static_cast<std::size_t>(i)]);
        }
    });
}

} // namespace edgewise
