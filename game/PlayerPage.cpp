#include "PlayerPage.h"

#include "Base64.h"
#include "GameFolder.h"
#include "files/FolderLock.h"
#include "files/PlainFile.h"
#include "files/SafeReplace.h"
#include "game/PlayerTemplate.h"
#include "imaging/WorkingImages.h"

#include <optional>
#include <stdexcept>
#include <string_view>

namespace edgewise {

namespace {

// Where the template takes the list of pictures; the template alone is a player with no pictures.
constexpr std::string_view PicturesMarker = "/*@PICTURES@*/[]";

// Far above any picture of the game's sizes; a larger file is no picture this game shows.
constexpr std::uint64_t MaxPictureBytes = 4 * 1024 * 1024;

// A GIF file's signature and the size of its logical screen: what the game draws it in.
bool IsGifOfSize(std::span<const std::uint8_t> bytes, int width, int height) {
    constexpr std::size_t HeaderBytes = 10;
    if (bytes.size() < HeaderBytes) {
        return false;
    }
    const std::string_view signature(reinterpret_cast<const char*>(bytes.data()), 6);
    const auto word = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
    return (signature == "GIF87a" || signature == "GIF89a") && word(6) == width && word(8) == height;
}

// The picture's bytes when it is a plain file holding a GIF of the size given, nothing when it is not
// (a link, which may point to any file on the machine, a file that is no such picture). Throws
// "Cannot open file <path>" when a plain file cannot be read.
std::optional<std::vector<std::uint8_t>> ReadPicture(const std::filesystem::path& path, int width,
                                                     int height) {
    PlainFileContents contents = ReadPlainFile(path, MaxPictureBytes);
    if (contents.Found == PlainFileContents::Outcome::Unreadable) {
        throw std::runtime_error("Cannot open file " + path.string());
    }
    if (contents.Found != PlainFileContents::Outcome::Read || !IsGifOfSize(contents.Bytes, width, height)) {
        return std::nullopt;
    }
    return std::move(contents.Bytes);
}

// What a killed writer of the page left beside it.
bool IsPlayerPageName(const std::string& name) {
    return name == PlayerPageName;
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
        std::optional<std::vector<std::uint8_t>> outline =
            ReadPicture(OutlinePicturePath(programDir, number), PictureWidth, PictureHeight);
        std::optional<std::vector<std::uint8_t>> small =
            ReadPicture(SmallPicturePath(programDir, number), ThumbWidth, ThumbHeight);
        if (outline && small) {
            pictures.push_back({ZeroPad(number, PictureNumberWidth), std::move(*outline), std::move(*small)});
        }
    }
    return pictures;
}

std::string MakePlayerPage(std::span<const PlayerPicture> pictures, const PageTextTranslation& translate) {
    const std::string translated =
        translate ? TranslatedPlayerPage(PlayerTemplate, translate) : std::string();
    const std::string_view pageTemplate = translate ? std::string_view(translated) : PlayerTemplate;
    const std::size_t marker = pageTemplate.find(PicturesMarker);
    std::size_t dataSize = 0;
    for (const PlayerPicture& picture : pictures) {
        dataSize += (picture.Outline.size() + picture.Small.size()) * 4 / 3 + 80;
    }
    std::string page;
    page.reserve(pageTemplate.size() + dataSize);
    page += pageTemplate.substr(0, marker);
    AppendPictureList(page, pictures);
    page += pageTemplate.substr(marker + PicturesMarker.size());
    return page;
}

std::filesystem::path WritePlayerPage(const std::filesystem::path& programDir,
                                      const PageTextTranslation& translate) {
    // Under the pictures' lock, as every add: no add is half done while the pairs are read, and a
    // page a killed writer left under a temporary name can be told from one being written.
    const std::optional<FolderLock> lock = FolderLock::Acquire(GamePath(programDir, "images"));
    if (lock) {
        RemoveAbandonedTemporaries(programDir, IsPlayerPageName);
    }
    const std::string page = MakePlayerPage(ReadPlayerPictures(programDir), translate);
    const std::filesystem::path target = GamePath(programDir, PlayerPageName);
    ReplaceFileContents(target, std::span(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
    return target;
}

} // namespace edgewise
