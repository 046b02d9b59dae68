#pragma once

#include "Image32.h"
#include "OutlinePasses.h"
#include "settings/OutlineSettings.h"

#include <functional>
#include <optional>

namespace edgewise {

// Progress after column x of the pass that starts at passStart: (x + 1) * 33 div width + passStart.
inline int ColumnProgress(int x, int width, int passStart) {
    return (x + 1) * 33 / width + passStart;
}

// The filter pipeline's page of picture, from its planes as they are and smoothed: posterisation,
// tidy areas, filter and threshold, line width and corner seal. picture gives the page everything
// but its colour bytes. afterColumn is called after every pixel column of the posterisation (progress
// 34 to 66) and of the filter (67 to 99) and returns true to stop; nothing is then returned. settings
// is read where each value is used (MakeSmoothing once, at the start), so a change made from inside
// afterColumn applies to the rest of the run. Throws std::overflow_error "Integer overflow" or
// std::runtime_error "Division by zero" (Scale 0).
std::optional<Image32> FilterPipelinePage(Image32 picture, PlanarPicture plain, PlanarPicture smoothed,
                                          const OutlineSettings& settings,
                                          const std::function<bool(int)>& afterColumn);

} // namespace edgewise
