#pragma once

#include "OutlineSettings.h"

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The outline modes, one row each: what Main/Outline may hold, what the tool and the options dialog
// call each mode and which controls it reads. How a mode makes its page is the row of the same place
// in pipeline/ModePages.cpp, above the passes and the modes' own folders.
namespace edgewise {

// The options dialog's controls a mode reads; the others are greyed out while it is chosen, and
// keep their values for a switch back.
struct ModeControls {
    bool Smoothing = false;   // MakeSmoothing
    bool Levels = false;      // Converting
    bool Kernel = false;      // the filter weights, Scale and Offset
    bool TidyAreas = false;   // MinPatch
    bool SealCorners = false; // SealCorners
    bool LineWidth = false;   // LineWidth
    bool CloseGaps = false;   // CloseGaps
    bool Detail = false;      // Detail
};

struct OutlineMode {
    std::string_view ToolName; // edgewise-pair --outline NAME
    std::string_view Label;    // the options dialog's choice
    std::string_view Help;     // what the dialog's tooltip says of it
    ModeControls Uses;
};

// A mode's Main/Outline value is its place here.
inline constexpr std::array OutlineModes{
    OutlineMode{"filter",
                QT_TRANSLATE_NOOP("edgewise::OutlineChoice", "Filter pipeline"),
                QT_TRANSLATE_NOOP("edgewise::OutlineChoice", "lines where the posterised colours meet"),
                {.Smoothing = true,
                 .Levels = true,
                 .Kernel = true,
                 .TidyAreas = true,
                 .SealCorners = true,
                 .LineWidth = true}},
    // Clean lines work on the picture itself and always tidy and seal their areas.
    OutlineMode{"clean",
                QT_TRANSLATE_NOOP("edgewise::OutlineChoice", "Clean lines"),
                QT_TRANSLATE_NOOP(
                    "edgewise::OutlineChoice",
                    "lines along the picture's shapes, for photos, with every area big enough to colour"),
                {.LineWidth = true, .CloseGaps = true}},
    // Shapes are regions of the picture itself: every line closes an area, and the detail level sets
    // how many there are.
    OutlineMode{
        "shapes",
        QT_TRANSLATE_NOOP("edgewise::OutlineChoice", "Shapes"),
        QT_TRANSLATE_NOOP(
            "edgewise::OutlineChoice",
            "lines around the picture's shapes, each closing an area, with the eyes, windows and petals a "
            "person would draw"),
        {.LineWidth = true, .Detail = true}},
    // Lines and shapes are the filter pipeline's lines with the shapes' borders on top, for drawings.
    OutlineMode{
        "lines-and-shapes",
        QT_TRANSLATE_NOOP("edgewise::OutlineChoice", "Lines and shapes"),
        QT_TRANSLATE_NOOP(
            "edgewise::OutlineChoice",
            "the filter pipeline's lines with the borders of the picture's shapes inside them, for drawings"),
        {.Smoothing = true,
         .Levels = true,
         .Kernel = true,
         .TidyAreas = true,
         .SealCorners = true,
         .LineWidth = true,
         .Detail = true}},
};
static_assert(OutlineModes[OutlineCleanLines].ToolName == "clean");
static_assert(OutlineModes[OutlineShapes].ToolName == "shapes");
static_assert(OutlineModes[OutlineLinesAndShapes].ToolName == "lines-and-shapes");

inline constexpr std::int32_t LastOutlineMode = static_cast<std::int32_t>(OutlineModes.size()) - 1;

// The Main/Outline value of the mode the tool calls name.
constexpr std::optional<std::int32_t> OutlineModeNamed(std::string_view name) {
    for (std::int32_t mode = 0; mode <= LastOutlineMode; ++mode) {
        if (OutlineModes[mode].ToolName == name) {
            return mode;
        }
    }
    return std::nullopt;
}

// The mode that makes the page for a Main/Outline value: a value that names no mode makes the filter
// pipeline's page, as every value but clean lines' always has.
constexpr std::int32_t PageMode(std::int32_t outline) {
    return outline >= 0 && outline <= LastOutlineMode ? outline : 0;
}

} // namespace edgewise
