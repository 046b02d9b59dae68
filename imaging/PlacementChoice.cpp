/*
 * Picks the placement function for a Loading value, grouping the values as PlacedPicture::Way
 * does.
 */
#include "Placement.h"

namespace edgewise {

Placement PlacementFor(std::int32_t loading) {
    switch (loading) {
    case 0:
        return CutPlacement;
    case 2:
        return FitPlacement;
    case 3:
        return FillPlacement;
    default:
        return StretchPlacement;
    }
}

} // namespace edgewise
