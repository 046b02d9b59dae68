#pragma once

#include "Interaction.h"
#include "MessageTexts.h"

#include <QCoreApplication>
#include <exception>
#include <utility>

namespace edgewise {

// Runs the operation a handler started; an exception ends the operation there and its message is
// shown in the error box in the user's language, with what describe(message) says about the
// English message as the box's details. Returns
// false when the operation failed. Exceptions never cross Qt's event loop: every handler that starts
// an operation runs it through here, and nothing else catches.
template <typename Operation, typename Describe>
bool RunGuarded(Interaction& interaction, Operation&& operation, Describe&& describe) {
    try {
        std::forward<Operation>(operation)();
        return true;
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what());
        interaction.showException(TranslatedMessage(message), describe(message));
    } catch (...) {
        interaction.showException(QCoreApplication::translate("edgewise::ErrorGuard", "Unknown error"));
    }
    return false;
}

template <typename Operation> bool RunGuarded(Interaction& interaction, Operation&& operation) {
    return RunGuarded(interaction, std::forward<Operation>(operation),
                      [](const QString&) { return QString(); });
}

} // namespace edgewise
