#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace edgewise {

// A picture that is read row by row, so that it can be placed on the page without being held
// whole. Pixels are 0x00RRGGBB (the top byte is ignored), the colour bytes of an Image32 pixel.
class PictureSource {
public:
    // Rows come in pieces of at most this many pixels, so that no width needs a large buffer.
    static constexpr int PieceLength = 4096;

    // Pixels x .. x + pixels.size() - 1 of row y (top row 0). The span lives only during the call.
    using RowPiece = std::function<void(int y, int x, std::span<const std::uint32_t> pixels)>;

    virtual ~PictureSource() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // Hands every pixel of each of the given rows (increasing, no repeats, each within the picture)
    // to take, each row left to right in pieces. The rows come in the order the source reads them
    // fastest: a bitmap stored bottom row first gives its lowest requested row first. Throws
    // std::runtime_error with the reader's message when the data is damaged; what was handed over
    // before then is to be thrown away.
    virtual void readRows(std::span<const int> rows, const RowPiece& take) = 0;
};

} // namespace edgewise
