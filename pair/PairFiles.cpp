/*
 * Writes a finished pair, with any extra files, as one group. The pair's files and the extras go
 * into a single list, so they are placed or rolled back together, and the folders are flushed only
 * after placement has succeeded.
 */
#include "PairFiles.h"

#include "files/SafeReplace.h"

#include <set>
#include <vector>

namespace edgewise {

namespace {

// The game's own name for a pair's file, placed in folder instead of the game's images folder.
std::filesystem::path InFolder(const std::filesystem::path& folder, const std::filesystem::path& gamePath) {
    return folder / gamePath.filename();
}

void SyncFoldersOf(std::span<const PendingFile> files) {
    std::set<std::filesystem::path> folders;
    for (const PendingFile& file : files) {
        // A bare file name has an empty parent path, so "." stands for the current folder. The set
        // makes the pair's two files, which share a folder, cost one flush.
        folders.insert(file.Path.has_parent_path() ? file.Path.parent_path() : std::filesystem::path("."));
    }
    for (const std::filesystem::path& folder : folders) {
        SyncFolder(folder);
    }
}

} // namespace

void WritePairFiles(const EncodedPair& pair, const std::filesystem::path& folder, std::int32_t number,
                    std::span<const PendingFile> extra) {
    std::vector<PendingFile> files{{InFolder(folder, OutlinePicturePath({}, number)), pair.Outline},
                                   {InFolder(folder, SmallPicturePath({}, number)), pair.Small}};
    files.insert(files.end(), extra.begin(), extra.end());
    PlaceAllOrNone(files, [](const std::filesystem::path&) { return StagedFile::Placement::Replace; });
    SyncFoldersOf(files);
}

} // namespace edgewise
