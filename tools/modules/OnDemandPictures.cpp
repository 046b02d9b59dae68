// The pair tool's way to other picture formats: Qt's image readers, and the dozen libraries that
// Qt's GUI module brings, are loaded only when a picture that is not a bitmap is opened.
#include "ModuleEntries.h"
#include "ModuleLoading.h"
#include "imaging/DecoderChoice.h"

namespace edgewise {

std::unique_ptr<PictureSource> OpenOtherPicture(const std::filesystem::path& file) {
    static const auto& functions =
        modules::ModuleTableOf<modules::PictureFunctions>(modules::PicturesModule, modules::PicturesEntry);
    return std::unique_ptr<PictureSource>(functions.openOtherPicture(file));
}

} // namespace edgewise
