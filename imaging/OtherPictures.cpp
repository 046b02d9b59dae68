#include "DecoderChoice.h"
#include "JpegSource.h"
#include "LoadingErrors.h"
#include "QtPictureSource.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace edgewise {

namespace {

bool NamedAsBitmap(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".bmp" || extension == ".dib";
}

} // namespace

// A file named as a bitmap keeps the bitmap reader's verdict; a JPEG, by its first bytes, goes to
// the JPEG reader, every other format to Qt's image readers, whose plugins are loaded only now, for
// the first such file.
std::unique_ptr<PictureSource> OpenOtherPicture(const std::filesystem::path& file) {
    if (NamedAsBitmap(file)) {
        ThrowInvalidBitmap();
    }
    if (StartsAsJpeg(file)) {
        return std::make_unique<JpegSource>(file);
    }
    return std::make_unique<QtPictureSource>(file);
}

} // namespace edgewise
