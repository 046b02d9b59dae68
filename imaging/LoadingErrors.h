#pragma once

#include <filesystem>

namespace edgewise {

// The reader's messages, as the user sees them.
inline constexpr char InvalidBitmapMessage[] = "Bitmap image is not valid";
inline constexpr char StreamReadErrorMessage[] = "Stream read error";
inline constexpr char OutOfMemoryMessage[] = "Out of memory";

// Each throws std::runtime_error with its message.
[[noreturn]] void ThrowInvalidBitmap();
[[noreturn]] void ThrowStreamReadError();
[[noreturn]] void ThrowOutOfMemory();
// "Cannot open file " followed by the file name.
[[noreturn]] void ThrowCannotOpen(const std::filesystem::path& file);

} // namespace edgewise
