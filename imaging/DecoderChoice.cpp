/*
 * Routes a file by its content, not its extension, to the bitmap reader or to OpenOtherPicture.
 */
#include "DecoderChoice.h"

#include "BmpSource.h"
#include "LoadingErrors.h"

#include <array>
#include <fstream>
#include <system_error>

namespace edgewise {

namespace {

bool StartsWithBitmapSignature(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code the check returns false instead of throwing, so missing files and
    // directories get the same message.
    if (!std::filesystem::is_regular_file(file, error)) {
        ThrowCannotOpen(file);
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        ThrowCannotOpen(file);
    }
    std::array<char, 2> signature{};
    stream.read(signature.data(), signature.size());
    // A file shorter than two bytes counts as no bitmap.
    return stream.gcount() == 2 && signature[0] == 'B' && signature[1] == 'M';
}

} // namespace

std::unique_ptr<PictureSource> OpenPicture(const std::filesystem::path& file) {
    if (StartsWithBitmapSignature(file)) {
        return OpenBitmapSource(file);
    }
    return OpenOtherPicture(file);
}

} // namespace edgewise
