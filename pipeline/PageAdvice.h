#pragma once

#include "imaging/PageVerdict.h"
#include "imaging/PlacedPicture.h"
#include "imaging/Presets.h"
#include "settings/OutlineSettings.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace edgewise {

// One step from the settings in use: a preset, another way of loading, or another number of colour
// levels, with the settings it leads to.
struct PageChoice {
    enum class Kind { Preset, Loading, Converting };
    Kind kind = Kind::Preset;
    Preset preset = Preset::Drawing; // Kind::Preset
    std::int32_t value = 0;          // Kind::Loading: the way; Kind::Converting: the levels
    OutlineSettings settings;
};

// The steps worth trying, in the order they are tried: each preset, each other way of loading with
// the values in use, then (for the filter pipeline) each other number of levels from 2 to 4. None
// leads to the settings as they are, and none repeats what is already set.
std::vector<PageChoice> ChoicesToTry(const OutlineSettings& current);

struct FoundChoice {
    PageChoice choice;
    PageVerdict verdict;
};

// The first of ChoicesToTry whose page of this picture is neither nearly blank nor mostly black;
// none when no step gives a page. A step whose values end the run with an error gives no page.
// Throws std::runtime_error when the picture cannot be placed again (see PlacedPicture::page).
std::optional<FoundChoice> FindChoiceThatGivesAPage(PlacedPicture& picture, const OutlineSettings& current);

// The verdict on an outline made from this picture with these settings.
PageVerdict JudgePageOf(const Image32& outline, PictureSize picture, const OutlineSettings& settings);

} // namespace edgewise
