#include "Placement.h"

#include <vector>

namespace edgewise {

namespace {

// Picture row or column for each page row or column: d * pictureSize / pageSize.
std::vector<int> NearestMapping(int pageSize, int pictureSize) {
    std::vector<int> mapping(static_cast<std::size_t>(pageSize));
    for (int d = 0; d < pageSize; ++d) {
        mapping[static_cast<std::size_t>(d)] =
            static_cast<int>(static_cast<std::int64_t>(d) * pictureSize / pageSize);
    }
    return mapping;
}

} // namespace

void StretchPlacement(PictureSource& picture, Image32& page) {
    if (picture.width() <= 0 || picture.height() <= 0 || page.width() <= 0 || page.height() <= 0) {
        return;
    }
    const std::vector<int> rowOf = NearestMapping(page.height(), picture.height());
    const std::vector<int> columnOf = NearestMapping(page.width(), picture.width());

    // Each picture row that some page row takes is read once; the mapping never falls.
    std::vector<int> rows;
    for (const int row : rowOf) {
        if (rows.empty() || rows.back() != row) {
            rows.push_back(row);
        }
    }
    picture.readRows(rows, [&](int y, int x, std::span<const std::uint32_t> pixels) {
        const int end = x + static_cast<int>(pixels.size());
        // The page rows that take row y: a run of consecutive rows, found from the mapping.
        for (int e = 0; e < page.height(); ++e) {
            if (rowOf[static_cast<std::size_t>(e)] != y) {
                continue;
            }
            for (int d = 0; d < page.width(); ++d) {
                const int column = columnOf[static_cast<std::size_t>(d)];
                if (column >= x && column < end) {
                    page.setRgb(d, e, pixels[static_cast<std::size_t>(column - x)]);
                }
            }
        }
    });
}

} // namespace edgewise
