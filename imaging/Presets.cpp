#include "Presets.h"

#include <QtGlobal>
#include <array>
#include <cstddef>

namespace edgewise {

namespace {

constexpr std::int32_t Fit = 2;
constexpr std::int32_t Fill = 3;

OutlineSettings BuiltIn() {
    OutlineSettings settings;
    InitDefaultSettings(settings);
    return settings;
}

// Photos through the filter pipeline: smoothed, two levels, and a kernel that weighs the pixel against all 24
// around it, so that texture within a level draws no line; small patches merge so that a child can aim at
// every area. With Offset 509 a darker pixel draws a line once three of its 24 neighbours are a level lighter
// (636 waits for four): more areas to colour and no specks on the photos measured, for about as
// many tiny areas.
OutlineSettings PhotoSettings() {
    OutlineSettings settings = BuiltIn();
    settings.Loading = Fill;
    settings.MakeSmoothing = true;
    settings.Converting = 2;
    settings.Filter.fill(-1);
    settings.filter(3, 3) = 24;
    settings.Scale = 1;
    settings.Offset = 509;
    settings.MinPatch = 40;
    settings.LineWidth = 1;
    settings.SealCorners = true;
    return settings;
}

constexpr std::array PresetTable{
    // Drawings: flat colours on white. The built-in kernel draws a line only on a channel's lowest
    // level, so with two or more levels a pastel colour (every channel 127 or more) meets the white
    // without a line and the page comes out blank or its outlines open. One level puts every channel
    // under 255 on it: every shape is closed against the white, at the cost of the lines between
    // colours that have no channel at 255. Small patches (anti-aliasing) merge away.
    PresetRow{"drawing", QT_TRANSLATE_NOOP("edgewise::PageOptions", "Drawing"),
              [] {
                  OutlineSettings settings = BuiltIn();
                  settings.Loading = Fit;
                  settings.Converting = 1;
                  settings.MinPatch = 30;
                  settings.SealCorners = true;
                  // The colour areas inside the outline too: a penguin's belly and wings, a map's
                  // countries.
                  settings.Outline = OutlineLinesAndShapes;
                  settings.Detail = 2;
                  return settings;
              }},
    // Photos drawn as shapes: every line closes an area, each area one thing of the photo. The
    // filter values stay those that suit a photo, for a switch to the filter pipeline.
    PresetRow{"photo", QT_TRANSLATE_NOOP("edgewise::PageOptions", "Photo"),
              [] {
                  OutlineSettings settings = PhotoSettings();
                  settings.Outline = OutlineShapes;
                  settings.Detail = 2;
                  return settings;
              }},
    // Photos drawn as clean lines: the shapes' outlines instead of the colour levels' borders, every
    // area big enough to colour. The filter values stay the Photo preset's, for a switch back.
    PresetRow{"clean-photo", QT_TRANSLATE_NOOP("edgewise::PageOptions", "Clean photo"),
              [] {
                  OutlineSettings settings = PhotoSettings();
                  settings.Outline = OutlineCleanLines;
                  settings.CloseGaps = 15;
                  return settings;
              }},
};
static_assert(PresetTable[static_cast<std::size_t>(Preset::CleanPhoto)].Name == "clean-photo");

} // namespace

std::span<const PresetRow> Presets() {
    return PresetTable;
}

std::optional<Preset> PresetNamed(std::string_view name) {
    for (std::size_t index = 0; index < PresetTable.size(); ++index) {
        if (PresetTable[index].Name == name) {
            return static_cast<Preset>(index);
        }
    }
    return std::nullopt;
}

OutlineSettings PresetSettings(Preset preset) {
    return PresetTable.at(static_cast<std::size_t>(preset)).Settings();
}

} // namespace edgewise
