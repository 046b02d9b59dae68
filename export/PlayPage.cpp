/*
 * Has the player page written, with a callback that looks its texts up in the
 * "edgewise::PlayerPage" translation context.
 */
#include "PlayPage.h"

#include "game/PlayerPage.h"

#include <QCoreApplication>

namespace edgewise {

std::filesystem::path ExportPlayPage(const std::filesystem::path& gameFolder) {
    return WritePlayerPage(gameFolder, [](const char* text) {
        return QCoreApplication::translate("edgewise::PlayerPage", text).toStdString();
    });
}

} // namespace edgewise
