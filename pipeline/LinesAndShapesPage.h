#pragma once

#include "ModePages.h"

namespace edgewise {

// "Lines and shapes", for drawings: the filter pipeline's lines (a drawing's own strokes and its
// outline against the white) with the shapes page's borders (the colour areas inside the outline)
// on top, tidied so that every area can be coloured. The filter pipeline reports its columns as
// progress 33 to 66, the shapes page its steps as 66 to 99.
std::optional<Image32> LinesAndShapesPage(PageInput& input, const OutlineSettings& settings,
                                          const std::function<bool(int)>& afterStep);

} // namespace edgewise
