#pragma once

#include "imaging/Image32.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace edgewise {

// A GIF image object holding one picture at a time: SetFromBitmap gives it a bitmap, the writes
// reduce it to 256 colours, compress it with LZW and lay out a GIF87a file.
class TGIFImage {
public:
    TGIFImage();

    // Discards everything held so far and takes a copy of bitmap as the only frame.
    void SetFromBitmap(const Image32& bitmap);
    // Encodes in memory, then replaces the file at path; never leaves an empty or partial file there.
    // Throws std::runtime_error "Cannot create file %s" (full path) or "Stream write error".
    void WriteToFile(const std::filesystem::path& path);
    // Appends the complete file image to stream.
    void WriteToStream(std::vector<std::uint8_t>& stream);
};

} // namespace edgewise
