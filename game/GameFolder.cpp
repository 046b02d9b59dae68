#include "GameFolder.h"

#include "gif/RxGIF.h"

#include <limits>
#include <stdexcept>
#include <system_error>

namespace edgewise {

namespace {

constexpr int PictureNumberWidth = 3;
constexpr std::int32_t BuiltInPictures = 3;

// The game's page, its class files, the built-in pictures and the title picture, in testing order.
std::vector<std::string> RequiredGameFiles() {
    std::vector<std::string> names{"dabbly!.html", "filler.class", "dib.class", "tstack.class"};
    for (std::int32_t number = 0; number < BuiltInPictures; ++number) {
        names.push_back("images/l_img" + ZeroPad(number, PictureNumberWidth) + ".gif");
        names.push_back("images/s_img" + ZeroPad(number, PictureNumberWidth) + ".gif");
    }
    names.emplace_back("images/main.gif");
    return names;
}

// Only an existing file counts; a directory of that name does not.
bool GameFileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool PairExists(const std::filesystem::path& programDir, std::int32_t number) {
    return GameFileExists(OutlinePicturePath(programDir, number)) &&
           GameFileExists(SmallPicturePath(programDir, number));
}

} // namespace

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

void AddPictureToGame(const std::filesystem::path& programDir, const Image32& resultImage,
                      const Image32& thumbImage, std::int32_t& pictureCount, bool& resultReady) {
    // Checked before anything is written, so that a pair is never written under a number that
    // cannot be counted.
    if (pictureCount == std::numeric_limits<std::int32_t>::max()) {
        throw std::runtime_error("Integer overflow");
    }
    TGIFImage gif;
    gif.SetFromBitmap(resultImage);
    gif.WriteToFile(OutlinePicturePath(programDir, pictureCount));
    gif.SetFromBitmap(thumbImage);
    gif.WriteToFile(SmallPicturePath(programDir, pictureCount));
    // Only a complete pair moves the numbering on; after a failure the same number is used again.
    ++pictureCount;
    resultReady = false;
}

} // namespace edgewise
