/*
 * Builds a self-contained HTML page from the numbered GIF pairs in the game folder and stores it
 * there. The pairs are read fully into memory, then spliced as base64 data URLs into a fixed
 * template, and the finished page is handed over in one piece for writing. The target is touched
 * only in that last step, so a picture that fails to open leaves an existing page as it was.
 */
#include "PlayerPage.h"

#include "Base64.h"
#include "GameFolder.h"
#include "files/SafeReplace.h"
#include "game/PlayerTemplate.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace edgewise {

namespace {

// Where the template takes the list of pictures; the template alone is a player with no pictures.
constexpr std::string_view PicturesMarker = "/*@PICTURES@*/[]";

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot open file " + path.string());
    }
    // Stream buffer iterators take the bytes as they are, skipping no whitespace; an empty file
    // gives an empty vector.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        throw std::runtime_error("Cannot open file " + path.string());
    }
    return bytes;
}

void AppendGifDataUrl(std::string& page, std::span<const std::uint8_t> gif) {
    page += "\"data:image/gif;base64,";
    AppendBase64(page, gif);
    page += '"';
}

// [["000","data:...","data:..."],...], one pair a line. Numbers and base64 need no escaping, and
// neither holds a "<", so the list cannot end the script early.
void AppendPictureList(std::string& page, std::span<const PlayerPicture> pictures) {
    page += '[';
    for (const PlayerPicture& picture : pictures) {
        page += "\n[\"";
        page += picture.Number;
        page += "\",";
        AppendGifDataUrl(page, picture.Outline);
        page += ',';
        AppendGifDataUrl(page, picture.Small);
        // The comma also follows the last pair; a JavaScript array literal ignores one trailing
        // comma, so no extra element appears.
        page += "],";
    }
    page += "\n]";
}

} // namespace

std::vector<PlayerPicture> ReadPlayerPictures(const std::filesystem::path& programDir) {
    const std::int32_t count = CountPicturePairs(programDir);
    std::vector<PlayerPicture> pictures;
    pictures.reserve(static_cast<std::size_t>(count));
    for (std::int32_t number = 0; number < count; ++number) {
        // The count was taken once, so a picture that has vanished since then throws here instead
        // of shortening the list.
        pictures.push_back({ZeroPad(number, PictureNumberWidth),
                            ReadWholeFile(OutlinePicturePath(programDir, number)),
                            ReadWholeFile(SmallPicturePath(programDir, number))});
    }
    return pictures;
}

std::string MakePlayerPage(std::span<const PlayerPicture> pictures) {
    const std::size_t marker = PlayerTemplate.find(PicturesMarker);
    std::size_t dataSize = 0;
    for (const PlayerPicture& picture : pictures) {
        // Base64 turns 3 bytes into 4, and 80 covers the text around a pair: 300 and 150 bytes
        // reserve 680, while a three-digit pair takes 659.
        dataSize += (picture.Outline.size() + picture.Small.size()) * 4 / 3 + 80;
    }
    std::string page;
    page.reserve(PlayerTemplate.size() + dataSize);
    page += PlayerTemplate.substr(0, marker);
    AppendPictureList(page, pictures);
    page += PlayerTemplate.substr(marker + PicturesMarker.size());
    return page;
}

std::filesystem::path WritePlayerPage(const std::filesystem::path& programDir) {
    const std::string page = MakePlayerPage(ReadPlayerPictures(programDir));
    const std::filesystem::path target = GamePath(programDir, PlayerPageName);
    ReplaceFileContents(target, std::span(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
    return target;
}

} // namespace edgewise
