#pragma once

#include "pair/MakePair.h"

#include <optional>
#include <string>

namespace edgewise {

// The window's warning for a page that is no page to colour, with the choice that gives one named as
// the tool's option ("--preset drawing", "--loading 2", "--converting 4"); nothing for a good page.
std::optional<std::string> PageReportLine(const PairPage& page);

} // namespace edgewise
