#pragma once

#include "Interaction.h"

#include <exception>
#include <utility>

namespace edgewise {

// Runs the operation a handler started; an exception ends the operation there and its message is
// shown in the error box. Returns false when the operation failed. Exceptions never cross Qt's event
// loop: every handler that starts an operation runs it through here, and nothing else catches.
template <typename Operation> bool RunGuarded(Interaction& interaction, Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
        return true;
    } catch (const std::exception& error) {
        interaction.showException(QString::fromUtf8(error.what()));
    } catch (...) {
        interaction.showException(QStringLiteral("Unknown error"));
    }
    return false;
}

} // namespace edgewise
