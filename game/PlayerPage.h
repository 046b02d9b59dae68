#pragma once

#include "game/PlayerTexts.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace edgewise {

// The colouring player's file in the game folder.
inline constexpr const char* PlayerPageName = "play.html";

// One complete pair as the player carries it: its number as in the file names, and the bytes of
// its two GIF files.
struct PlayerPicture {
    std::string Number;
    std::vector<std::uint8_t> Outline;
    std::vector<std::uint8_t> Small;
};

// Every complete pair of the game folder, counted as the game's numbering counts them: from 000 up
// to the first incomplete pair. Only a pair of two plain files holding GIFs of the game's sizes is
// carried; a pair with a link (which may point to any file on the machine) or another file at one of
// its names is left out, since the page is made to be copied elsewhere. Throws std::runtime_error
// "Cannot open file <path>" when a picture cannot be read.
std::vector<PlayerPicture> ReadPlayerPictures(const std::filesystem::path& programDir);

// The self-contained colouring page: the page's own HTML, style and script with the pictures
// inside it as data URLs, so that it works straight from disk. Its texts are English, or in the
// language the translation gives.
std::string MakePlayerPage(std::span<const PlayerPicture> pictures,
                           const PageTextTranslation& translate = {});

// Writes (or refreshes) play.html in the game folder with every complete pair and returns its path.
// Only that file changes; it is replaced whole, never left partial. Holds the images folder's lock
// meanwhile, and removes the pages a killed writer left under temporary names. Throws std::runtime_error with
// the message when the pictures cannot be read or the page cannot be written.
std::filesystem::path WritePlayerPage(const std::filesystem::path& programDir,
                                      const PageTextTranslation& translate = {});

} // namespace edgewise
