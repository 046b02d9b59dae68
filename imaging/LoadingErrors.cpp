/*
 * Builds the complete message of each loading failure and throws it as std::runtime_error, so
 * what() can be shown as it stands.
 */
#include "LoadingErrors.h"

#include <stdexcept>
#include <string>

namespace edgewise {

void ThrowInvalidBitmap() {
    throw std::runtime_error(InvalidBitmapMessage);
}

void ThrowStreamReadError() {
    throw std::runtime_error(StreamReadErrorMessage);
}

void ThrowOutOfMemory() {
    throw std::runtime_error(OutOfMemoryMessage);
}

namespace {

std::string NameOf(const std::filesystem::path& file) {
    // The whole path as given, in UTF-8: string() would use the native narrow encoding, which on
    // Windows may not hold every name. The char8_t units are copied one by one because std::string
    // cannot take a u8string.
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

} // namespace

void ThrowCannotOpen(const std::filesystem::path& file) {
    throw std::runtime_error("Cannot open file " + NameOf(file));
}

// Tests nothing itself: the caller compares with maxPixels, a total and not a side, so 1 << 26
// prints as 67108864.
void ThrowTooLarge(const std::filesystem::path& file, std::int64_t width, std::int64_t height,
                   std::int64_t maxPixels) {
    throw std::runtime_error("Cannot read the picture " + NameOf(file) + ": the picture is too large (" +
                             std::to_string(width) + " \u00d7 " + std::to_string(height) +
                             " pixels; at most " + std::to_string(maxPixels) + " pixels are read)");
}

} // namespace edgewise
