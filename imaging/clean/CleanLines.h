#pragma once

#include "imaging/Image32.h"
#include "settings/OutlineSettings.h"

#include <cstdint>
#include <functional>
#include <optional>

// "Clean lines": an outline drawn along the picture's shapes rather than its colour levels, for
// photos. Lines follow the flow of the picture, short strokes are dropped, gaps are bridged and
// closed, and every area is big enough to colour and sealed against a fill that steps diagonally.
namespace edgewise::clean {

inline constexpr int ShortestStroke = 30; // pixels of a one-pixel stroke
inline constexpr int BallRadius = 2;

// The worker threads the outline uses when not told otherwise.
int DefaultThreads();

// The page of picture, or nothing when afterStep (called after each step with the progress from 33
// to 99 reached, and returning true to stop) asks to stop. closeGaps and lineWidth are read from
// settings where they are used.
std::optional<Image32> CleanLinesPage(const Image32& picture, const OutlineSettings& settings, int threads,
                                      const std::function<bool(int)>& afterStep);

} // namespace edgewise::clean
