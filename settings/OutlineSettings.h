#pragma once

#include <array>
#include <cstdint>

namespace edgewise {

// Main/Outline of the clean-lines outline; 0 is the filter pipeline (the modes are in OutlineModes.h).
inline constexpr std::int32_t OutlineCleanLines = 1;
// Main/Outline of the shapes outline.
inline constexpr std::int32_t OutlineShapes = 2;
// Main/Outline of the filter pipeline's lines with the shapes' borders.
inline constexpr std::int32_t OutlineLinesAndShapes = 3;

// Main/PrintLines: the lines traced into smooth curves, or every pixel a square as in the game.
inline constexpr std::int32_t PrintSmoothLines = 0;
inline constexpr std::int32_t PrintPixels = 1;

// The game's page, which bounds the values of some settings.
inline constexpr int PictureWidth = 355;
inline constexpr int PictureHeight = 265;
// The largest tidy-areas value that means anything: no patch is larger than the page.
inline constexpr int LargestMinPatch = PictureWidth * PictureHeight;

// All parameters of loading and of the outline pipeline. The record puts no limits on any field.
struct OutlineSettings {
    static constexpr int FilterSize = 5;

    // 0 = cut, 1 = stretch, 2 = fit, 3 = fill; a stored value outside those reads as stretch.
    std::int32_t Loading = 0;
    bool MakeSmoothing = false;  // posterise and filter the smoothed picture
    std::int32_t Converting = 0; // posterisation levels per channel
    // Filter[x][y], x and y from 1 to 5, stored x outer, y inner.
    std::array<std::int32_t, FilterSize * FilterSize> Filter{};
    std::int32_t Scale = 0;
    std::int32_t Offset = 0;

    // Later passes; their built-in values leave the outline exactly as the filter alone makes it.
    std::int32_t MinPatch = 0;   // posterised patches under this many pixels merge away; 0 = off
    std::int32_t LineWidth = 1;  // 1, 2 or 3 pixels of black after the threshold
    bool SealCorners = false;    // blacken diagonal-only contacts between white areas
    std::int32_t Outline = 0;    // 0 = the filter pipeline, OutlineCleanLines = clean lines
    std::int32_t CloseGaps = 15; // clean lines: longest bridge across a gap, in pixels
    std::int32_t Detail = 2;     // shapes page: 1 few big areas, 2 medium, 3 many
    // How Print and the exported PDF and SVG draw the lines; the page and its GIF never change.
    std::int32_t PrintLines = 0; // PrintSmoothLines or PrintPixels

    // x is the kernel column (1 = leftmost), y the kernel row (1 = top).
    static constexpr int filterIndex(int x, int y) { return (x - 1) * FilterSize + (y - 1); }
    std::int32_t& filter(int x, int y) { return Filter[filterIndex(x, y)]; }
    std::int32_t filter(int x, int y) const { return Filter[filterIndex(x, y)]; }

    friend bool operator==(const OutlineSettings&, const OutlineSettings&) = default;
};

// Fills the built-in values of the settings table (SettingsTable.h): 0 on the outer ring, -5 on the
// inner ring, 100 at the centre, Scale 1, Offset 300, no smoothing, 2 levels, cut, and the later
// passes off.
void InitDefaultSettings(OutlineSettings& defaultSettings);

} // namespace edgewise
