#pragma once

#include "imaging/Image32.h"
#include "imaging/OutlinePasses.h"
#include "settings/OutlineSettings.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace edgewise {

// What a page is made from: the picture as the run started and its planes, plain and smoothed. A
// mode takes what it needs; the rest is freed with the run.
struct PageInput {
    Image32 Picture;
    PlanarPicture Plain;
    PlanarPicture Smoothed;
    int Threads = 0; // at most this many threads (0: the mode's own choice)
};

// The threads a page of input may use.
int PageThreads(const PageInput& input);

// A mode's page of the input, or nothing when afterStep (called after each step with the progress
// reached, 33 to 99, and returning true to stop) asks to stop. settings is read where it is used.
using MakePage = std::optional<Image32> (*)(PageInput& input, const OutlineSettings& settings,
                                            const std::function<bool(int)>& afterStep);

// How the mode of a Main/Outline value makes its page (see PageMode in settings/OutlineModes.h).
MakePage PageMaker(std::int32_t outline);

} // namespace edgewise
