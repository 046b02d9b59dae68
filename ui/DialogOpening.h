#pragma once

#include "Interaction.h"

#include <utility>

namespace edgewise {

// Every dialog is opened the same way: hourglass, create (its creation lays it out, fills it and sets
// the arrow back), show modally unless its creation failed, release when it closes.
template <typename Dialog, typename... Args> void OpenModalDialog(Interaction& interaction, Args&&... args) {
    interaction.setBusyCursor(true);
    Dialog dialog(std::forward<Args>(args)...);
    if (dialog.isReady()) {
        interaction.execDialog(dialog);
    }
}

} // namespace edgewise
