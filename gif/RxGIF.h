#pragma once

#include "files/SafeReplace.h"
#include "imaging/Image32.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace edgewise {

// Messages of the GIF writer.
inline constexpr const char* GifNoDataMessage = "Нет данных для записи в формате GIF";
inline constexpr const char* GifColorCountMessage = "Неверное число цветов; должно быть степенью числа 2";

// Up to 256 colours of red, green, blue; Count 0 means no table, entries at and after Count are 0.
struct TGIFColorTable {
    std::int32_t Count = 0;
    std::array<std::array<std::uint8_t, 3>, 256> Entries{};

    friend bool operator==(const TGIFColorTable&, const TGIFColorTable&) = default;
};

// A frame's encoded image: size, colour depth, colours and the LZW image data (minimum code size,
// sub-blocks, terminator), empty until the frame is encoded.
struct TGIFItem {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint8_t BitsPerPixel = 0;
    TGIFColorTable ColorTable;
    std::vector<std::uint8_t> ImageData;
};

// One image of the file: a copy of the bitmap it was made from (none for a bitmap without pixels)
// and its encoded record.
struct TGIFFrame {
    std::optional<Image32> Bitmap;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    bool Interlaced = false;
    bool UsesLocalColors = false;
    TGIFItem Item;
};

// The logical screen's record.
struct TGIFData {
    std::uint8_t AspectRatio = 0;
    std::uint8_t BitsPerPixel = 0;
    TGIFColorTable ColorTable;
};

enum class TGIFVersion { NotSet, GIF87a, GIF89a };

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
    // The same through the given file operations (see files/SafeReplace.h).
    void WriteToFile(const std::filesystem::path& path, FileSink& sink);
    // Appends the complete file image to stream; appends nothing when an error is thrown.
    void WriteToStream(std::vector<std::uint8_t>& stream);

    TGIFVersion Version() const { return version_; }
    const TGIFData& Screen() const { return screen_; }
    const std::vector<TGIFFrame>& Frames() const { return frames_; }
    int CurrentFrameIndex() const { return currentFrame_; }
    std::uint16_t ScreenWidth() const { return screenWidth_; }
    std::uint16_t ScreenHeight() const { return screenHeight_; }

private:
    void Clear();
    // Reduces the frame's bitmap to 256 colours and fills its encoded record.
    void EncodeFrame(TGIFFrame& frame);
    void RecomputeScreenSize();
    std::uint8_t ScreenPackedFields() const;

    TGIFVersion version_ = TGIFVersion::NotSet;
    std::uint16_t screenWidth_ = 0;
    std::uint16_t screenHeight_ = 0;
    TGIFData screen_;
    std::vector<TGIFFrame> frames_;
    int currentFrame_ = -1;
};

} // namespace edgewise
