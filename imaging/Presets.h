#pragma once

#include "settings/OutlineSettings.h"

#include <optional>
#include <span>
#include <string_view>

// Starting points for the kinds of picture a page is made from, one row each. A preset fills every
// setting, as the built-in values do; afterwards the values are ordinary settings.
namespace edgewise {

struct PresetRow {
    std::string_view Name;         // edgewise-pair --preset NAME
    std::string_view Label;        // the options dialog's choice
    OutlineSettings (*Settings)(); // every field, for the preset
};

// Every preset, in the order the dialog and edgewise-pair's usage list them.
std::span<const PresetRow> Presets();

// The first rows of Presets(), by name.
enum class Preset { Drawing, Photo, CleanPhoto };

// The preset of that name ("drawing", "photo", "clean-photo", ...); anything else is no preset.
std::optional<Preset> PresetNamed(std::string_view name);

// Every field of settings, for the preset.
OutlineSettings PresetSettings(Preset preset);

} // namespace edgewise
