#include "PlayPage.h"

#include "game/PlayerPage.h"

namespace edgewise {

std::filesystem::path ExportPlayPage(const std::filesystem::path& gameFolder) {
    return WritePlayerPage(gameFolder);
}

} // namespace edgewise
