#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace edgewise {

// A picture with 32-bit pixels: bytes blue, green, red and one unused byte; rows stored bottom-up
// without padding, so pixel (x, y) (column x from the left, row y from the top) is pixel number
// (height - 1 - y) * width + x of the block. The size is fixed at creation; a new image is white.
class Image32 {
public:
    static constexpr int BytesPerPixel = 4;

    Image32(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return width_ == 0 || height_ == 0; }

    // Offset in bytes of pixel (x, y) within bytes().
    std::size_t offsetOf(int x, int y) const {
        return (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               BytesPerPixel;
    }

    std::span<std::uint8_t> bytes() { return pixels_; }
    std::span<const std::uint8_t> bytes() const { return pixels_; }

    std::uint8_t blue(int x, int y) const { return pixels_[offsetOf(x, y)]; }
    std::uint8_t green(int x, int y) const { return pixels_[offsetOf(x, y) + 1]; }
    std::uint8_t red(int x, int y) const { return pixels_[offsetOf(x, y) + 2]; }
    // Sets the three colour bytes; the unused byte is left alone.
    void setPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // The same from 0x00RRGGBB, as pictures are read (the top byte is ignored).
    void setRgb(int x, int y, std::uint32_t rgb) {
        setPixel(x, y, static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb));
    }
    void fill(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // Copies the whole picture with its top-left corner at (0, 0), one to one; what falls outside
    // is cut off, pixels not covered keep their values.
    void drawAtOrigin(const Image32& picture);
    // Copies the whole picture into the whole of this image, nearest pixel without averaging:
    // destination pixel d takes source pixel d * sourceSize / destinationSize on each axis.
    void stretchDraw(const Image32& picture);

    friend bool operator==(const Image32&, const Image32&) = default;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace edgewise
