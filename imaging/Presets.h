#pragma once

#include "settings/OutlineSettings.h"

#include <optional>
#include <string_view>

// Starting points for the two kinds of picture a page is made from. A preset fills every setting, as
// the built-in values do; afterwards the values are ordinary settings.
namespace edgewise {

enum class Preset { Drawing, Photo, CleanPhoto };

// "drawing", "photo" or "clean-photo"; anything else is no preset.
std::optional<Preset> PresetNamed(std::string_view name);

// Every field of settings, for the preset.
OutlineSettings PresetSettings(Preset preset);

} // namespace edgewise
