#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace edgewise {

// The one reading of a whole number, for the stored settings and for the tools' arguments: the whole
// text must be an optional "+" or "-" followed by decimal digits (leading zeros are harmless) whose
// value fits a 32-bit signed integer. Spaces, other digits and anything else make it no number.
std::optional<std::int32_t> ParseInteger(std::string_view text);

} // namespace edgewise
