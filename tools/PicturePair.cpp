#include "PicturePair.h"

#include "BitmapWriting.h"
#include "files/SafeReplace.h"
#include "game/GameFolder.h"
#include "gif/RxGIF.h"
#include "imaging/PlacedPicture.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace edgewise {

namespace {

struct PendingFile {
    std::filesystem::path Path;
    std::vector<std::uint8_t> Bytes;
};

// The game's own names for pair number, placed in outDir instead of the game's images folder.
std::filesystem::path InOutDir(const std::filesystem::path& outDir, const std::filesystem::path& gamePath) {
    return outDir / gamePath.filename();
}

// The pipeline runs to its end: nothing pumps events or asks it to stop.
RunOutcome ProcessWithoutHooks(WorkingImages& images, const OutlineSettings& settings) {
    const PipelineHooks hooks{[](int) {}, [] {}, [] { return false; }};
    bool resultReady = false;
    return ProcessImage({images.SourceImage, images.ResultImage, images.ThumbImage, resultReady}, settings,
                        hooks);
}

// Writes every file beside its target first, then puts them in place; when one cannot be put in
// place, the ones placed before it are removed again. Each folder's entries are flushed once, at
// the end, as an add to the game does.
void PlaceFiles(const std::vector<PendingFile>& files) {
    std::vector<std::unique_ptr<NativeFileSink>> sinks;
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const PendingFile& file : files) {
        sinks.push_back(std::make_unique<NativeFileSink>());
        staged.push_back(std::make_unique<StagedFile>(file.Path, file.Bytes, *sinks.back()));
    }
    for (std::size_t at = 0; at < staged.size(); ++at) {
        try {
            staged[at]->PutInPlace(StagedFile::Placement::Replace);
        } catch (...) {
            for (std::size_t placed = 0; placed < at; ++placed) {
                staged[placed]->RemoveFromPlace();
            }
            throw;
        }
    }
    std::set<std::filesystem::path> folders;
    for (const PendingFile& file : files) {
        folders.insert(file.Path.has_parent_path() ? file.Path.parent_path() : std::filesystem::path("."));
    }
    for (const std::filesystem::path& folder : folders) {
        SyncFolder(folder);
    }
}

// Loads the picture and runs the pipeline on it to its end; tells page what the page came out like,
// trying the other choices on the picture when it is no page to colour.
void LoadAndProcess(const PairRequest& request, WorkingImages& images, PairPage* page) {
    PlacedPicture picture(request.Picture, request.Settings.Loading, images.SourceImage);
    images.SourceImage = picture.page(request.Settings.Loading);
    if (ProcessWithoutHooks(images, request.Settings) != RunOutcome::Completed) {
        throw std::logic_error("The outline pipeline stopped without being asked to");
    }
    if (page == nullptr) {
        return;
    }
    page->verdict = JudgePageOf(images.ResultImage, picture.size(), request.Settings);
    if (page->verdict.kind != PageKind::Fine) {
        page->advice = FindChoiceThatGivesAPage(picture, request.Settings);
    }
}

} // namespace

AddedPair AddPairToGame(const PairRequest& request, PairPage* page) {
    WorkingImages images;
    LoadAndProcess(request, images, page);
    const GameFilesCheck check = CheckGameFiles(*request.AddTo);
    if (!check.allPresent()) {
        throw std::runtime_error(MissingGameFilesMessage);
    }
    std::int32_t pictureCount = check.PictureCount;
    bool resultReady = true;
    return AddPictureToGame(*request.AddTo, images.ResultImage, images.ThumbImage, pictureCount, resultReady);
}

void MakePicturePair(const PairRequest& request, PairPage* page) {
    WorkingImages images;
    LoadAndProcess(request, images, page);

    // The outline first, then the small picture, through one GIF image object, as AddPictureToGame
    // does; WriteToFile is WriteToStream followed by ReplaceFileContents, so the bytes are the same.
    std::vector<PendingFile> files(2);
    TGIFImage gif;
    gif.SetFromBitmap(images.ResultImage);
    files[0].Path = InOutDir(request.OutDir, OutlinePicturePath({}, request.Number));
    gif.WriteToStream(files[0].Bytes);
    gif.SetFromBitmap(images.ThumbImage);
    files[1].Path = InOutDir(request.OutDir, SmallPicturePath({}, request.Number));
    gif.WriteToStream(files[1].Bytes);
    if (request.SourceOut) {
        files.push_back({*request.SourceOut, BitmapFileImage24(images.SourceImage)});
    }
    PlaceFiles(files);
}

} // namespace edgewise
