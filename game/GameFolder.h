#pragma once

#include "imaging/Image32.h"

#include <cstdint>
#include <filesystem>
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

// What the start-up check of the game folder found.
struct GameFilesCheck {
    std::vector<std::string> Missing; // relative names (platform separators) of the missing files
    std::int32_t PictureCount = 0;    // complete pairs from 000 on; 0 when files are missing
    bool allPresent() const { return Missing.empty(); }
};

// Tests every required file in order (a directory does not count), then counts the picture pairs.
GameFilesCheck CheckGameFiles(const std::filesystem::path& programDir);

// Complete pairs numbered from 0; the count stops at the first incomplete pair.
std::int32_t CountPicturePairs(const std::filesystem::path& programDir);

// The full paths of pair number n.
std::filesystem::path OutlinePicturePath(const std::filesystem::path& programDir, std::int32_t number);
std::filesystem::path SmallPicturePath(const std::filesystem::path& programDir, std::int32_t number);

// Writes the outline, then the small picture, as pair pictureCount; only when both are written,
// pictureCount grows by one and resultReady is cleared. Throws std::runtime_error on any error.
void AddPictureToGame(const std::filesystem::path& programDir, const Image32& resultImage,
                      const Image32& thumbImage, std::int32_t& pictureCount, bool& resultReady);

} // namespace edgewise
