#pragma once

#include "imaging/Image32.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace edgewise {

// Shown by the main window when CheckGameFiles finds files missing; the \r breaks the line.
inline constexpr const char* MissingGameFilesMessage =
    "Cannot find all Dabbly! files.\rQuorvel Edgewise will be aborted";

// programDir followed by relativeName (written with "/", e.g. "images/main.gif"), with the platform's
// separators. Every file of the game is named this way.
std::filesystem::path GamePath(const std::filesystem::path& programDir, std::string_view relativeName);

// The decimal form of number, with "0" prepended while it is shorter than width.
std::string ZeroPad(std::int32_t number, int width);
// The digits of a pair's number in its file names (l_img005.gif).
inline constexpr int PictureNumberWidth = 3;

// What the start-up check of the game folder found.
struct GameFilesCheck {
    std::vector<std::string> Missing; // relative names (platform separators) of the missing files
    std::int32_t PictureCount = 0;    // complete pairs from 000 on; 0 when files are missing
    bool allPresent() const { return Missing.empty(); }
};

// Relative names (written with "/") of the files the game needs: its page, its class files, the
// built-in pictures and the title picture, in testing order.
std::vector<std::string> RequiredGameFiles();

// Tests every required file in order (a directory does not count), then counts the picture pairs.
GameFilesCheck CheckGameFiles(const std::filesystem::path& programDir);

// Complete pairs numbered from 0; the count stops at the first incomplete pair.
std::int32_t CountPicturePairs(const std::filesystem::path& programDir);

// The full paths of pair number n.
std::filesystem::path OutlinePicturePath(const std::filesystem::path& programDir, std::int32_t number);
std::filesystem::path SmallPicturePath(const std::filesystem::path& programDir, std::int32_t number);

// What an add wrote: the pair's number, and whether it is not the number the caller expected because
// another program (another copy of this one, a tool, a script) completed that pair meanwhile.
struct AddedPair {
    std::int32_t Number = 0;
    bool NumberMoved = false;
};

// Told to the user after an add whose number moved.
std::string NumberMovedMessage(std::int32_t number);

// A pair's two GIF files as the game stores them.
struct EncodedPair {
    std::vector<std::uint8_t> Outline;
    std::vector<std::uint8_t> Small;
};

// Encodes the outline, then the small picture, through one GIF image object, as every add does.
EncodedPair EncodePair(const Image32& outline, const Image32& small);

// Adds the outline and the small picture as one pair. Holds the images folder's lock for the whole
// add, so that programs adding at once take turns: the pair goes to pictureCount unless that pair is
// complete by now, then to the next number whose pair is not. Both files are written and flushed under
// temporary names first; only then are they put in place, the outline first. A name that is free when
// the pair is placed is created, never replaced, and whatever lies at a temporary name is left alone.
// When both are in place, pictureCount becomes the number after the pair and resultReady is cleared.
// On any error nothing of this add stays in the folder, pictureCount and resultReady keep their values,
// and std::runtime_error carries the message ("Cannot create file <path>", "Stream write error", ...).
AddedPair AddPictureToGame(const std::filesystem::path& programDir, const Image32& resultImage,
                           const Image32& thumbImage, std::int32_t& pictureCount, bool& resultReady);
// The same for a pair already encoded (EncodePair).
AddedPair AddPictureToGame(const std::filesystem::path& programDir, const EncodedPair& pair,
                           std::int32_t& pictureCount, bool& resultReady);

// Adds the pairs in their order, each exactly as AddPictureToGame adds it, under one hold of the
// images folder's lock, so that no other program's pair comes between them: their numbers follow one
// another, from pictureCount or, when that pair is complete by now, the next free number. The folder's
// entries are flushed once, after the last pair. placed, when given, hears of each pair as soon as it
// is in place. On an error the pairs placed before it stay (each is complete, and heard of), nothing of
// the failing one does, pictureCount is the number after the last pair placed, and the exception
// carries the message.
std::vector<AddedPair> AddPicturesToGame(const std::filesystem::path& programDir,
                                         std::span<const EncodedPair> pairs, std::int32_t& pictureCount,
                                         const std::function<void(const AddedPair&)>& placed = {});

} // namespace edgewise
