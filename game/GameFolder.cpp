#include "GameFolder.h"

#include "ChangeFolders.h"
#include "StagedFiles.h"
#include "files/FolderLock.h"
#include "files/SafeReplace.h"
#include "gif/RxGIF.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace edgewise {

namespace {

constexpr std::int32_t BuiltInPictures = 3;

// Only an existing file counts; a directory of that name does not.
bool GameFileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool PairExists(const std::filesystem::path& programDir, std::int32_t number) {
    return GameFileExists(OutlinePicturePath(programDir, number)) &&
           GameFileExists(SmallPicturePath(programDir, number));
}

constexpr const char* IntegerOverflowMessage = "Integer overflow";

// A picture's name as the game numbers it: l_img or s_img, digits, .gif.
bool IsPictureName(const std::string& name) {
    constexpr std::size_t PrefixSize = 5; // "l_img"
    constexpr std::string_view Extension = ".gif";
    if (name.size() <= PrefixSize + Extension.size() ||
        !(name.starts_with("l_img") || name.starts_with("s_img")) || !name.ends_with(Extension)) {
        return false;
    }
    const std::string_view digits =
        std::string_view(name).substr(PrefixSize, name.size() - PrefixSize - Extension.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The first pair from number on that is not complete. A complete pair is never written over: another
// program completed it since this one counted, or it followed a gap that the last add closed, and the
// game shows it now. The count stays below the largest number, as at start-up.
std::int32_t NextFreeNumber(const std::filesystem::path& programDir, std::int32_t number) {
    while (number < std::numeric_limits<std::int32_t>::max() - 1 && PairExists(programDir, number)) {
        ++number;
    }
    return number;
}

// A name that already lies in the folder belongs to an incomplete pair and is replaced; a free name is
// created and never replaces what another program put there meanwhile.
StagedFile::Placement PlacementFor(const std::filesystem::path& target) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(target, ignored))
               ? StagedFile::Placement::Replace
               : StagedFile::Placement::OnlyIfFree;
}

// Writes pair number: both files staged, then put in place, the outline first. False, with nothing of
// this pair left in the folder, when a free name was taken meanwhile. When the small picture cannot be
// put in place, the outline put there is removed again, so that the folder never holds half of it.
bool PlacePair(const std::filesystem::path& programDir, std::int32_t number, const EncodedPair& pair) {
    const std::array files{PendingFile{OutlinePicturePath(programDir, number), pair.Outline},
                           PendingFile{SmallPicturePath(programDir, number), pair.Small}};
    return PlaceAllOrNone(files, PlacementFor);
}

// Flushes a folder's entries when an add of several pairs ends with an error, so that the pairs put in
// place before it stay as surely as those of a whole add.
class FlushWhenEndedEarly {
public:
    explicit FlushWhenEndedEarly(const std::filesystem::path& folder) : folder_(folder) {}
    FlushWhenEndedEarly(const FlushWhenEndedEarly&) = delete;
    FlushWhenEndedEarly& operator=(const FlushWhenEndedEarly&) = delete;
    ~FlushWhenEndedEarly() {
        if (!armed_) {
            return;
        }
        try {
            SyncFolder(folder_);
        } catch (const std::exception&) {
            // The error that ended the add is the one to report.
        }
    }
    void dismiss() { armed_ = false; }

private:
    const std::filesystem::path& folder_;
    bool armed_ = true;
};

} // namespace

std::vector<std::string> RequiredGameFiles() {
    std::vector<std::string> names{"dabbly!.html", "filler.class", "dib.class", "tstack.class"};
    for (std::int32_t number = 0; number < BuiltInPictures; ++number) {
        names.push_back("images/l_img" + ZeroPad(number, PictureNumberWidth) + ".gif");
        names.push_back("images/s_img" + ZeroPad(number, PictureNumberWidth) + ".gif");
    }
    names.emplace_back("images/main.gif");
    return names;
}

std::int32_t CountPicturePairs(const std::filesystem::path& programDir) {
    std::int32_t count = 0;
    while (count < std::numeric_limits<std::int32_t>::max() && PairExists(programDir, count)) {
        ++count;
    }
    return count;
}

std::string ZeroPad(std::int32_t number, int width) {
    std::string text = std::to_string(number);
    while (static_cast<int>(text.size()) < width) {
        text.insert(text.begin(), '0');
    }
    return text;
}

std::filesystem::path GamePath(const std::filesystem::path& programDir, std::string_view relativeName) {
    std::filesystem::path path = programDir / std::filesystem::path(relativeName);
    path.make_preferred();
    return path;
}

std::filesystem::path OutlinePicturePath(const std::filesystem::path& programDir, std::int32_t number) {
    return GamePath(programDir, "images/l_img" + ZeroPad(number, PictureNumberWidth) + ".gif");
}

std::filesystem::path SmallPicturePath(const std::filesystem::path& programDir, std::int32_t number) {
    return GamePath(programDir, "images/s_img" + ZeroPad(number, PictureNumberWidth) + ".gif");
}

GameFilesCheck CheckGameFiles(const std::filesystem::path& programDir) {
    GameFilesCheck check;
    // Every file is tested, so that the list of missing files is complete.
    for (const std::string& name : RequiredGameFiles()) {
        if (!GameFileExists(GamePath(programDir, name))) {
            check.Missing.push_back(std::filesystem::path(name).make_preferred().string());
        }
    }
    if (check.allPresent()) {
        check.PictureCount = CountPicturePairs(programDir);
    }
    return check;
}

std::string NumberMovedMessage(std::int32_t number) {
    return "another program added pictures; this one is number " + std::to_string(number);
}

EncodedPair EncodePair(const Image32& outline, const Image32& small) {
    EncodedPair pair;
    TGIFImage gif;
    gif.SetFromBitmap(outline);
    gif.WriteToStream(pair.Outline);
    gif.SetFromBitmap(small);
    gif.WriteToStream(pair.Small);
    return pair;
}

AddedPair AddPictureToGame(const std::filesystem::path& programDir, const Image32& resultImage,
                           const Image32& thumbImage, std::int32_t& pictureCount, bool& resultReady) {
    return AddPictureToGame(programDir, EncodePair(resultImage, thumbImage), pictureCount, resultReady);
}

AddedPair AddPictureToGame(const std::filesystem::path& programDir, const EncodedPair& pair,
                           std::int32_t& pictureCount, bool& resultReady) {
    const std::vector<AddedPair> added = AddPicturesToGame(programDir, std::span(&pair, 1), pictureCount);
    resultReady = false;
    return added.front();
}

std::vector<AddedPair> AddPicturesToGame(const std::filesystem::path& programDir,
                                         std::span<const EncodedPair> pairs, std::int32_t& pictureCount,
                                         const std::function<void(const AddedPair&)>& placed) {
    // Checked before anything is written, so that a pair is never written under a number that
    // cannot be counted.
    if (pictureCount == std::numeric_limits<std::int32_t>::max()) {
        throw std::runtime_error(IntegerOverflowMessage);
    }
    const std::filesystem::path images = GamePath(programDir, "images");
    const std::optional<FolderLock> lock = FolderLock::Acquire(images);
    if (!lock) {
        throw std::runtime_error(CannotCreateFileMessage(OutlinePicturePath(programDir, pictureCount)));
    }
    // Holding the lock, no other add is between staging and placing: a picture's temporary whose
    // program has ended was left by a kill.
    RemoveAbandonedTemporaries(images, IsPictureName);
    // A change of the set that a kill left half done is finished first: the add's number could fall
    // into it. Once pairs can be taken back, the count a program holds may be above the set's; the
    // pair then closes the set instead of following a gap.
    FinishInterruptedChangeLocked(programDir);
    const std::int32_t start =
        HasChangeFolders(programDir) ? std::min(pictureCount, CountPicturePairs(programDir)) : pictureCount;
    std::vector<AddedPair> added;
    added.reserve(pairs.size());
    const std::int32_t expected = pictureCount;
    FlushWhenEndedEarly flush{images};
    for (const EncodedPair& pair : pairs) {
        if (pictureCount == std::numeric_limits<std::int32_t>::max()) {
            throw std::runtime_error(IntegerOverflowMessage);
        }
        std::int32_t number = NextFreeNumber(programDir, added.empty() ? start : pictureCount);
        while (!PlacePair(programDir, number, pair)) {
            // Something took one of the names despite the lock (a program that does not lock): next number.
            if (number == std::numeric_limits<std::int32_t>::max() - 1) {
                throw std::runtime_error(IntegerOverflowMessage);
            }
            number = NextFreeNumber(programDir, number + 1);
        }
        // Only a complete pair moves the numbering on; after a failure the same number is used again.
        pictureCount = number + 1;
        added.push_back({number, number != (added.empty() ? expected : added.back().Number + 1)});
        if (placed) {
            placed(added.back());
        }
    }
    flush.dismiss();
    SyncFolder(images);
    return added;
}

} // namespace edgewise
