#pragma once

#include <filesystem>

namespace edgewise {

// Writes (or refreshes) the colouring page play.html in the game folder with every complete pair, as
// game/PlayerPage.h builds it, its texts in the user's language, and returns its path. Throws
// std::runtime_error with the message when the pictures cannot be read or the page cannot be written.
std::filesystem::path ExportPlayPage(const std::filesystem::path& gameFolder);

} // namespace edgewise
