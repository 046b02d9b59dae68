/*
 * Takes one picture file to an encoded pair: the picture is placed on the page, the pipeline draws
 * from that page, and the two results are encoded. MakePair runs these steps in order and keeps
 * the PlacedPicture in its result. JudgePair comes afterwards and uses that picture again to look
 * for better settings.
 */
#include "MakePair.h"

#include <utility>

namespace edgewise {

PipelineHooks RunToTheEnd() {
    return {[](int) {}, [] {}, [] { return false; }};
}

std::shared_ptr<PlacedPicture> PlacePicture(const std::filesystem::path& file, std::int32_t loading,
                                            Image32& sourceImage) {
    auto picture = std::make_shared<PlacedPicture>(file, loading, sourceImage);
    // Assigned only once the page exists, so an exception from either step leaves the caller's
    // image alone.
    sourceImage = picture->page(loading);
    return picture;
}

RunOutcome MakePairImages(WorkingImages& images, const OutlineSettings& settings, const PipelineHooks& hooks,
                          bool& resultReady) {
    return ProcessImage({images.SourceImage, images.ResultImage, images.ThumbImage, resultReady}, settings,
                        hooks);
}

MadePair MakePair(const std::filesystem::path& picture, const OutlineSettings& settings,
                  const PipelineHooks& hooks) {
    MadePair pair;
    pair.Picture = PlacePicture(picture, settings.Loading, pair.Images.SourceImage);
    bool resultReady = false;
    pair.Outcome = MakePairImages(pair.Images, settings, hooks, resultReady);
    // A stopped run never wrote the outline or thumbnail, so there is nothing of this picture to
    // encode.
    if (pair.Outcome == RunOutcome::Completed) {
        pair.Files = EncodePair(pair.Images.ResultImage, pair.Images.ThumbImage);
    }
    return pair;
}

PairPage JudgePair(const MadePair& pair, const OutlineSettings& settings) {
    PairPage page;
    page.verdict = JudgePageOf(pair.Images.ResultImage, pair.Picture->size(), settings);
    if (page.verdict.kind != PageKind::Fine) {
        // The pair is const but the picture it points to is not, which lets the search place it
        // again.
        page.advice = FindChoiceThatGivesAPage(*pair.Picture, settings);
    }
    return page;
}

} // namespace edgewise
