#pragma once

#include "ShapeRegions.h"
#include "imaging/Image32.h"
#include "settings/OutlineSettings.h"

#include <cstdint>
#include <functional>
#include <optional>

// "Shapes": a page whose lines are the borders of the picture's shapes. The picture is split into
// regions of like colour, the regions are merged until a child can colour each one, their borders are
// smoothed and drawn, and the strokes a person would draw inside a shape are added on top. Every
// border parts two areas, so the page is closed for a fill that steps in four or in eight directions.
namespace edgewise::shapes {

// The page of picture, or nothing when afterStep (called after each step with the progress from 33 to
// 99 reached, and returning true to stop) asks to stop. Reads Detail and LineWidth from settings.
// The same bytes for any number of threads.
std::optional<Image32> ShapesPage(const Image32& picture, const OutlineSettings& settings, int threads,
                                  const std::function<bool(int)>& afterStep);

} // namespace edgewise::shapes
