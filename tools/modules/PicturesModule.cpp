// The module that carries Qt's image readers for the pair tool.
#include "ModuleEntries.h"
#include "imaging/DecoderChoice.h"

namespace {

edgewise::PictureSource* OpenOtherPicture(const std::filesystem::path& file) {
    return edgewise::OpenOtherPicture(file).release();
}

constexpr edgewise::modules::PictureFunctions Functions{&OpenOtherPicture};

} // namespace

extern "C" [[gnu::visibility("default")]] const void* edgewise_picture_functions() {
    return &Functions;
}
