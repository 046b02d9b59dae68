#pragma once

#include "game/GameFolder.h"
#include "imaging/PlacedPicture.h"
#include "imaging/WorkingImages.h"
#include "pipeline/PageAdvice.h"
#include "pipeline/Pipeline.h"
#include "settings/OutlineSettings.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace edgewise {

// The making of one picture pair from a picture file, the same for the main window (one step at a
// time, as the user asks for them), edgewise-pair and adding many pictures at once.

// Hooks for a run that goes to its end: nothing pumps events or asks it to stop.
PipelineHooks RunToTheEnd();

// Reads file and places it as loading says onto sourceImage, which holds the page before it. Returns
// the picture, to be placed again in another way of loading. Throws as LoadSourcePicture does;
// sourceImage is unchanged then.
std::shared_ptr<PlacedPicture> PlacePicture(const std::filesystem::path& file, std::int32_t loading,
                                            Image32& sourceImage);

// Runs the outline pipeline on images.SourceImage into images.ResultImage and images.ThumbImage, as
// ProcessImage does (see there for the errors, a stop and resultReady).
RunOutcome MakePairImages(WorkingImages& images, const OutlineSettings& settings, const PipelineHooks& hooks,
                          bool& resultReady);

// A pair made from a picture file.
struct MadePair {
    RunOutcome Outcome = RunOutcome::Stopped;
    std::shared_ptr<PlacedPicture> Picture; // as loaded, to be judged or placed again
    WorkingImages Images;                   // the page, the outline and the small picture
    EncodedPair Files;                      // the two GIF files; empty when the run stopped
};

// Places the picture on a white page as settings.Loading says, makes the outline and the small
// picture, and encodes them as "Add to Dabbly!" does. Throws std::runtime_error with the program's
// message when the picture cannot be loaded or the run fails.
MadePair MakePair(const std::filesystem::path& picture, const OutlineSettings& settings,
                  const PipelineHooks& hooks);

// What the page came out like; for one that is no page to colour, the first choice that gives one.
struct PairPage {
    PageVerdict verdict;
    std::optional<FoundChoice> advice;
};

// Judges a completed pair's page, trying the other choices on its picture when it is no page to colour.
PairPage JudgePair(const MadePair& pair, const OutlineSettings& settings);

} // namespace edgewise
