#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace edgewise {

// The standard base64 form of bytes (alphabet A-Z a-z 0-9 + /, "=" padding), appended to text.
void AppendBase64(std::string& text, std::span<const std::uint8_t> bytes);

} // namespace edgewise
