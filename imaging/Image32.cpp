/*
 * Creates, fills and copies pixel blocks. Coordinates count from the top while rows lie bottom-up,
 * so both copying methods find each pixel through offsetOf of the image concerned. Setting and
 * filling write three bytes a pixel, leaving the fourth alone.
 */
#include "Image32.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace edgewise {

Image32::Image32(int width, int height) : width_(width), height_(height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("Image size must not be negative");
    }
    // Widened before multiplying, so the byte count is not formed in int. The new bytes are zero,
    // which gives the unused byte, also compared by ==, a defined value.
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel);
    fill(255, 255, 255);
}

void Image32::setPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const std::size_t at = offsetOf(x, y);
    pixels_[at] = blue;
    pixels_[at + 1] = green;
    pixels_[at + 2] = red;
}

void Image32::fill(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    for (std::size_t at = 0; at < pixels_.size(); at += BytesPerPixel) {
        pixels_[at] = blue;
        pixels_[at + 1] = green;
        pixels_[at + 2] = red;
    }
}

void Image32::drawAtOrigin(const Image32& picture) {
    const int columns = std::min(width_, picture.width_);
    const int rows = std::min(height_, picture.height_);
    if (columns <= 0 || rows <= 0) {
        return; // nothing overlaps, and an empty image has no pixel block to index
    }
    const auto rowBytes = static_cast<std::size_t>(columns) * BytesPerPixel;
    for (int y = 0; y < rows; ++y) {
        // Copies all four bytes, the unused one included.
        std::memcpy(&pixels_[offsetOf(0, y)], &picture.pixels_[picture.offsetOf(0, y)], rowBytes);
    }
}

void Image32::stretchDraw(const Image32& picture) {
    if (picture.isEmpty()) {
        return;
    }
    for (int y = 0; y < height_; ++y) {
        // The product is 64-bit because y * height can exceed int. Stretching 3 rows to 5 takes
        // source rows 0, 0, 1, 1, 2.
        const int sourceY = static_cast<int>(static_cast<std::int64_t>(y) * picture.height_ / height_);
        for (int x = 0; x < width_; ++x) {
            const int sourceX = static_cast<int>(static_cast<std::int64_t>(x) * picture.width_ / width_);
            std::memcpy(&pixels_[offsetOf(x, y)], &picture.pixels_[picture.offsetOf(sourceX, sourceY)], 3);
        }
    }
}

} // namespace edgewise
