/*
 * Looks for a white area that dominates the page and, where the picture shows several shapes
 * there, draws their borders into it as ink. Areas come from the page, shapes from the picture,
 * and both are matched pixel by pixel through the same index, so page and picture need equal
 * dimensions. Sealing and tidying happen only after something was drawn.
 */
#include "FloodedAreas.h"

#include "LabPicture.h"
#include "PageTidying.h"
#include "ShapeRegions.h"
#include "imaging/AreaCounting.h"
#include "imaging/clean/InkImages.h"

#include <algorithm>
#include <map>

namespace edgewise::shapes {

namespace {

// One region over this share of a flooded area makes it one shape of the picture.
constexpr double OneShapeShare = 0.9;

// The white areas over FloodedShare of the white page.
std::vector<bool> FloodedAreasOf(const Components& areas, const std::vector<std::uint32_t>& white) {
    std::vector<bool> isWhite(areas.size.size(), false);
    std::int64_t whitePixels = 0;
    for (std::size_t at = 0; at < white.size(); ++at) {
        isWhite[static_cast<std::size_t>(areas.label[at])] = white[at] == 1;
        whitePixels += white[at];
    }
    std::vector<bool> flooded(areas.size.size(), false);
    for (std::size_t a = 0; a < flooded.size(); ++a) {
        // The comparison is strict: of 1000 white pixels an area needs more than 600. As that is
        // over half, at most one area can be flooded.
        flooded[a] = isWhite[a] &&
                     static_cast<double>(areas.size[a]) > FloodedShare * static_cast<double>(whitePixels);
    }
    return flooded;
}

// Whether one region covers nearly all of the area.
bool IsOneShape(const RegionMap& regions, const Components& areas, std::int32_t area) {
    // Counts the area's pixels per region. With 700 pixels, a largest region of 650 passes the 630
    // needed, while one of 600 does not. An area without pixels counts as one shape, which also
    // keeps the end iterator from being dereferenced.
    std::map<std::int32_t, std::int64_t> cover;
    std::int64_t size = 0;
    for (std::size_t at = 0; at < regions.label.size(); ++at) {
        if (areas.label[at] == area) {
            ++cover[regions.label[at]];
            ++size;
        }
    }
    const auto largest = std::max_element(cover.begin(), cover.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    return largest == cover.end() ||
           static_cast<double>(largest->second) >= OneShapeShare * static_cast<double>(size);
}

} // namespace

void CloseFloodedAreas(const Image32& picture, Image32& page) {
    const std::vector<std::uint32_t> white = WhiteMask(page);
    const Components areas = LabelComponents(white, page.width(), page.height());
    const std::vector<bool> flooded = FloodedAreasOf(areas, white);
    // Leaving here spares the colour conversion and segmentation for pages without a flooded area.
    if (std::none_of(flooded.begin(), flooded.end(), [](bool f) { return f; })) {
        return;
    }
    const RegionMap regions = ShapeRegions(LabOf(picture), DetailLevelOf(1));
    clean::InkPage ink = clean::AsPage(page);
    const clean::InkPage borders = Borders(regions);
    bool drawn = false;
    for (std::int32_t area = 0; area < static_cast<std::int32_t>(flooded.size()); ++area) {
        if (!flooded[static_cast<std::size_t>(area)] || IsOneShape(regions, areas, area)) {
            continue;
        }
        for (std::size_t at = 0; at < ink.ink.size(); ++at) {
            // Borders outside the flooded area are ignored, so lines elsewhere gain no ink in this
            // loop.
            if (areas.label[at] == area && borders.ink[at]) {
                ink.ink[at] = 1;
                drawn = true;
            }
        }
    }
    if (drawn) {
        clean::Seal(ink);
        TidyAreas(ink);
        page = clean::AsImage(ink, page);
    }
}

} // namespace edgewise::shapes
