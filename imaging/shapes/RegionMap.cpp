/*
 * Passes the labels as unsigned keys to the component labelling, then takes its piece numbers and
 * their count back.
 */
#include "RegionMap.h"

#include "imaging/AreaCounting.h"

namespace edgewise::shapes {

void SplitIntoPieces(RegionMap& map) {
    std::vector<std::uint32_t> keys(map.label.begin(), map.label.end());
    Components pieces = LabelComponents(keys, map.width, map.height);
    map.label = std::move(pieces.label);
    map.count = static_cast<std::int32_t>(pieces.size.size());
}

} // namespace edgewise::shapes
