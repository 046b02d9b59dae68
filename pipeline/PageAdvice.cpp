/*
 * Judges an outline and, for a poor one, searches for settings that do better. ChoicesToTry lists
 * variations of the current settings, and FindChoiceThatGivesAPage runs the whole pipeline for one
 * after another until a verdict is Fine. Trials draw into images of their own, so the caller's
 * outline is untouched.
 */
#include "PageAdvice.h"

#include "Pipeline.h"
#include "imaging/Placement.h"
#include "imaging/WorkingImages.h"
#include "settings/OutlineModes.h"

#include <array>
#include <exception>

namespace edgewise {

namespace {

// The order counts: the search stops at the first choice that works, so earlier entries win.
constexpr std::array AllPresets{Preset::Drawing, Preset::Photo, Preset::CleanPhoto};
constexpr std::array<std::int32_t, 4> AllLoadings{0, 1, 2, 3};
constexpr std::array<std::int32_t, 3> AllLevels{2, 3, 4};

// The outline of this page with these settings; none when the values end the run with an error.
std::optional<Image32> OutlineOf(const Image32& page, const OutlineSettings& settings) {
    Image32 outline(page.width(), page.height());
    Image32 thumb(ThumbWidth, ThumbHeight);
    bool ready = false;
    try {
        // Empty hooks mean no progress, no events and no stop, so the run either completes or
        // throws.
        ProcessImage({page, outline, thumb, ready}, settings, {});
    } catch (const std::exception&) {
        // Division by zero or an overflow under these values: this step simply gives no page.
        return std::nullopt;
    }
    return outline;
}

} // namespace

std::vector<PageChoice> ChoicesToTry(const OutlineSettings& current) {
    std::vector<PageChoice> choices;
    for (const Preset preset : AllPresets) {
        const OutlineSettings settings = PresetSettings(preset);
        if (settings != current) {
            choices.push_back({PageChoice::Kind::Preset, preset, 0, settings});
        }
    }
    for (const std::int32_t loading : AllLoadings) {
        // Compares placements rather than numbers, so a different value that places the picture
        // the same way is not tried.
        if (PlacementFor(loading) != PlacementFor(current.Loading)) {
            OutlineSettings settings = current;
            settings.Loading = loading;
            choices.push_back({PageChoice::Kind::Loading, Preset::Drawing, loading, settings});
        }
    }
    if (OutlineModes[static_cast<std::size_t>(PageMode(current.Outline))].Uses.Levels) {
        for (const std::int32_t levels : AllLevels) {
            // With Converting at 3 this adds 2 and 4; a value outside the list adds all three.
            if (levels != current.Converting) {
                OutlineSettings settings = current;
                settings.Converting = levels;
                choices.push_back({PageChoice::Kind::Converting, Preset::Drawing, levels, settings});
            }
        }
    }
    return choices;
}

PageVerdict JudgePageOf(const Image32& outline, PictureSize picture, const OutlineSettings& settings) {
    return JudgePage(outline, PictureArea(picture, settings.Loading, outline.width(), outline.height()));
}

std::optional<FoundChoice> FindChoiceThatGivesAPage(PlacedPicture& picture, const OutlineSettings& current) {
    for (const PageChoice& choice : ChoicesToTry(current)) {
        // The picture is placed before OutlineOf is entered, so a placing error escapes its catch
        // and ends the search.
        const std::optional<Image32> outline =
            OutlineOf(picture.page(choice.settings.Loading), choice.settings);
        if (!outline) {
            continue;
        }
        // Judged with the choice's own settings, because the area the picture covers depends on
        // their Loading.
        const PageVerdict verdict = JudgePageOf(*outline, picture.size(), choice.settings);
        if (verdict.kind == PageKind::Fine) {
            return FoundChoice{choice, verdict};
        }
    }
    return std::nullopt;
}

} // namespace edgewise
