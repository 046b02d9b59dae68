/*
 * Builds the synthetic bitmaps that the loading benchmarks read: headers first, then pixel rows
 * from one reused buffer, and an exception if the file could not be written.
 */
#include "bench/LargeBitmaps.h"

#include "imaging/BmpLayout.h"
#include "tools/BitmapWriting.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace edgewise::bench {

void WriteLargeBitmap24(const std::filesystem::path& file, int width, int height) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const auto headers = BitmapHeaders24(width, height);
    out.write(reinterpret_cast<const char*>(headers.data()), static_cast<std::streamsize>(headers.size()));
    // The loop fills only width * 3 bytes, so any padding up to the stride stays zero.
    std::vector<char> row(static_cast<std::size_t>(bmp::RowStride(width, 24)), 0);
    for (int stored = 0; stored < height; ++stored) {
        const int y = height - 1 - stored;
        for (int x = 0; x < width; ++x) {
            const auto at = static_cast<std::size_t>(x) * 3;
            row[at] = static_cast<char>(x * 255 / width);
            row[at + 1] = static_cast<char>(y * 255 / height);
            row[at + 2] = static_cast<char>((x ^ y) & 0x3F);
        }
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    // Stream errors stick, so this one check covers the opening and every write.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace edgewise::bench
