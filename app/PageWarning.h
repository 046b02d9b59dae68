#pragma once

#include "imaging/Image32.h"

#include <QString>
#include <optional>

namespace edgewise {

// A finished page under 0.5 % or over 50 % black is no page to colour: the words for the status bar,
// with what to try. The result can still be added.
std::optional<QString> PageWarning(const Image32& result);

} // namespace edgewise
