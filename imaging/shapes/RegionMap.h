#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The shapes page works on a map that gives every pixel the number of the region it belongs to.
namespace edgewise::shapes {

struct RegionMap {
    int width = 0;
    int height = 0;
    std::vector<std::int32_t> label; // row by row from the top
    std::int32_t count = 0;          // labels are 0 .. count - 1

    RegionMap() = default;
    RegionMap(int w, int h)
        : width(w), height(h), label(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}

    std::size_t at(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    std::int32_t operator()(int x, int y) const { return label[at(x, y)]; }

    friend bool operator==(const RegionMap&, const RegionMap&) = default;
};

// The picture in CIELAB, 8 bits a channel as OpenCV scales it (L 0..255, a and b offset by 128),
// one plane each, row by row from the top.
struct LabPlanes {
    int width = 0;
    int height = 0;
    std::array<std::vector<std::uint8_t>, 3> plane;

    std::size_t size() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
};

// Numbers the 4-connected pieces of equal labels afresh, 0, 1, ... in the order of their first pixel,
// so that every region is one piece.
void SplitIntoPieces(RegionMap& map);

} // namespace edgewise::shapes
