/*
 * Serves an Image32 through the PictureSource interface, handing each requested row to the
 * callback in pieces from left to right.
 */
#pragma once

#include "Image32.h"
#include "PictureSource.h"

#include <algorithm>
#include <vector>

namespace edgewise {

// A picture already in memory, read by rows like a file.
class ImageSource : public PictureSource {
public:
    explicit ImageSource(Image32 picture) : picture_(std::move(picture)) {}

    int width() const override { return picture_.width(); }
    int height() const override { return picture_.height(); }

    // Rows come in the order asked for, repeats included, and must lie within the picture, as y is
    // not checked. A picture of width 0 yields no pieces.
    void readRows(std::span<const int> rows, const RowPiece& take) override {
        std::vector<std::uint32_t> piece;
        for (const int y : rows) {
            for (int x = 0; x < width(); x += PieceLength) {
                const int length = std::min(PieceLength, width() - x);
                piece.resize(static_cast<std::size_t>(length));
                for (int i = 0; i < length; ++i) {
                    piece[static_cast<std::size_t>(i)] = std::uint32_t{picture_.red(x + i, y)} << 16 |
                                                         std::uint32_t{picture_.green(x + i, y)} << 8 |
                                                         picture_.blue(x + i, y);
                }
                // The buffer is refilled for the next piece, so a callback that needs the pixels
                // later must copy them.
                take(y, x, piece);
            }
        }
    }

private:
    Image32 picture_;
};

} // namespace edgewise
