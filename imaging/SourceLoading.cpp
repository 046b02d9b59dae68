#include "SourceLoading.h"

#include "BitmapFile.h"

namespace edgewise {

void LoadSourcePicture(const std::filesystem::path& file, std::int32_t loading, Image32& sourceImage,
                       bool& sourceLoaded) {
    // Reading is the only step that can fail, so nothing is touched before it has succeeded.
    const Image32 picture = ReadBitmapFile(file);
    if (loading == 0) {
        sourceImage.drawAtOrigin(picture);
    } else {
        sourceImage.stretchDraw(picture);
    }
    sourceLoaded = true;
}

} // namespace edgewise
