#include "BitmapFile.h"

#include "BmpSource.h"

#include <numeric>
#include <vector>

namespace edgewise {

Image32 ReadWholePicture(PictureSource& picture) {
    Image32 whole(picture.width(), picture.height());
    std::vector<int> rows(static_cast<std::size_t>(picture.height()));
    std::iota(rows.begin(), rows.end(), 0);
    picture.readRows(rows, [&](int y, int x, std::span<const std::uint32_t> pixels) {
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            whole.setPixel(x + static_cast<int>(i), y, static_cast<std::uint8_t>(pixels[i] >> 16),
                           static_cast<std::uint8_t>(pixels[i] >> 8), static_cast<std::uint8_t>(pixels[i]));
        }
    });
    return whole;
}

Image32 ReadBitmapFile(const std::filesystem::path& file) {
    const std::unique_ptr<PictureSource> picture = OpenBitmapSource(file);
    return ReadWholePicture(*picture);
}

} // namespace edgewise
