#pragma once

#include <cstdint>
#include <filesystem>

namespace edgewise {

// The reader's messages, as the user sees them.
inline constexpr char InvalidBitmapMessage[] = "Bitmap image is not valid";
inline constexpr char StreamReadErrorMessage[] = "Stream read error";
inline constexpr char OutOfMemoryMessage[] = "Out of memory";
// A reason of the other formats' reader, after "Cannot read the picture <file>: ": a JPEG cut short,
// or one whose decoder ran out of data before the picture was complete.
inline constexpr char EndsEarlyReason[] = "the file ends before the picture does";

// Each throws std::runtime_error with its message.
[[noreturn]] void ThrowInvalidBitmap();
[[noreturn]] void ThrowStreamReadError();
[[noreturn]] void ThrowOutOfMemory();
// "Cannot open file " followed by the file name.
[[noreturn]] void ThrowCannotOpen(const std::filesystem::path& file);
// "Cannot read the picture <file>: the picture is too large (<width> × <height> pixels; at most
// <maxPixels> pixels are read)", as every reader says it.
[[noreturn]] void ThrowTooLarge(const std::filesystem::path& file, std::int64_t width, std::int64_t height,
                                std::int64_t maxPixels);

} // namespace edgewise
