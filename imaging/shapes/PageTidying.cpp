#include "PageTidying.h"

#include "imaging/AreaCounting.h"
#include "imaging/clean/AreaMerging.h"
#include "imaging/clean/InkImages.h"

namespace edgewise::shapes {

namespace {
constexpr int MaxTidyRounds = 4;
} // namespace

void TidyAreas(clean::InkPage& page) {
    for (int round = 0; round < MaxTidyRounds; ++round) {
        clean::MergeSmallAreas(page, SmallestAreaToColour);
        clean::Seal(page);
        clean::InkSmallAreas(page, SmallestAreaToColour);
        // Joins cut lines; what is left of a line inside one area is a speck.
        clean::DropSpecks(page, LargestSpeck);
        if (!clean::HasDiagonalLeak(page)) {
            return;
        }
    }
    clean::Seal(page);
    clean::InkSmallAreas(page, SmallestAreaToColour);
}

} // namespace edgewise::shapes
