/*
 * Raises every loading failure as the same exception type, so only the message tells them apart.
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

void ThrowCannotOpen(const std::filesystem::path& file) {
    // u8string yields char8_t, so the UTF-8 bytes are copied into a plain string.
    const std::u8string name = file.u8string();
    throw std::runtime_error("Cannot open file " + std::string(name.begin(), name.end()));
}

} // namespace edgewise
