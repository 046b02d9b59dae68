#pragma once

#include "Image32.h"

#include <cstdint>

namespace edgewise {

// Lines for printing or small hands: with lineWidth 2 or 3, black grows by one pixel into its four
// neighbours for each step above 1. 1 (or less) leaves the outline as it is; more than 3 counts as 3.
void WidenLines(Image32& outline, std::int32_t lineWidth);

} // namespace edgewise
