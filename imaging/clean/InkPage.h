#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The page of the clean-lines outline while it is drawn: one byte per pixel, 1 for ink (black) and 0
// for paper (white), row by row from the top.
namespace edgewise::clean {

struct InkPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;

    InkPage() = default;
    InkPage(int w, int h)
        : width(w), height(h), ink(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}

    std::size_t at(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Outside the page counts as paper.
    bool inkAt(int x, int y) const { return inside(x, y) && ink[at(x, y)] != 0; }

    friend bool operator==(const InkPage&, const InkPage&) = default;
};

} // namespace edgewise::clean
