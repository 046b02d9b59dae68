/*
 * Holds a bitmap as a frame and turns it into the bytes of a GIF file. SetFromBitmap only stores a
 * copy; the costly work waits until the first write, when EncodeFrame reduces the picture to 256
 * colours and compresses it. The result stays in the frame, so later writes reuse it.
 * WriteToStream encodes before it lays out the header, because encoding also supplies the screen's
 * colour table, and both WriteToFile overloads end up going through it.
 */
#include "RxGIF.h"

#include "gif/LzwEncoder.h"
#include "gif/RxGraph.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace edgewise {

namespace {

constexpr std::uint8_t ImageSeparator = 0x2C;
constexpr std::uint8_t Trailer = 0x3B;

// Low byte first, as GIF stores its 16-bit numbers: 300 (0x012C) becomes 2C 01.
void Append16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendColorTable(std::vector<std::uint8_t>& out, const TGIFColorTable& table, int count) {
    for (int i = 0; i < count; ++i) {
        const auto& entry = table.Entries[static_cast<std::size_t>(i)];
        out.insert(out.end(), entry.begin(), entry.end());
    }
}

// Smallest b from 1 upward with 2^b >= count.
std::uint8_t BitsForColors(int count) {
    // Starting at 1 keeps the later "bits - 1" fields from going below zero; 256 colours give 8.
    std::uint8_t bits = 1;
    while ((1 << bits) < count) {
        ++bits;
    }
    return bits;
}

[[noreturn]] void ThrowNoData() {
    throw std::runtime_error(GifNoDataMessage);
}

} // namespace

TGIFImage::TGIFImage() = default;

// Resetting the screen's table to Count 0 matters: it makes the next frame encoded supply the
// shared colours again.
void TGIFImage::Clear() {
    version_ = TGIFVersion::NotSet;
    screenWidth_ = 0;
    screenHeight_ = 0;
    screen_ = TGIFData{};
    frames_.clear();
    currentFrame_ = -1;
}

void TGIFImage::SetFromBitmap(const Image32& bitmap) {
    Clear();
    TGIFFrame frame;
    // An empty bitmap still gets a frame, just without pixels, so the error comes from the write
    // and not from here.
    if (!bitmap.isEmpty()) {
        frame.Bitmap = bitmap;
    }
    frames_.push_back(std::move(frame));
    currentFrame_ = static_cast<int>(frames_.size()) - 1;
    // One frame and no extensions: the older version says all there is.
    version_ = TGIFVersion::GIF87a;
}

void TGIFImage::EncodeFrame(TGIFFrame& frame) {
    if (!frame.Bitmap || frame.Bitmap->isEmpty()) {
        ThrowNoData();
    }
    const IndexedPicture indexed = ReduceToIndexedPicture(*frame.Bitmap);
    const std::int32_t width = indexed.Width;
    const std::int32_t height = indexed.Height;

    frame.Interlaced = false;
    TGIFItem& item = frame.Item;
    // All 256 entries of the palette are taken.
    item.ColorTable = TGIFColorTable{};
    item.ColorTable.Count = 256;
    for (std::size_t i = 0; i < 256; ++i) {
        const std::size_t at = 4 * i;
        // The palette holds blue, green, red and an unused byte per entry, while GIF wants red,
        // green, blue.
        item.ColorTable.Entries[i] = {indexed.Palette[at + 2], indexed.Palette[at + 1], indexed.Palette[at]};
    }
    item.ImageData.clear();
    EncodeLzw(width, height, 8, indexed.Rows, item.ImageData);
    item.BitsPerPixel = BitsForColors(item.ColorTable.Count);

    // The first frame encoded gives its colours to the whole screen and needs no table of its own;
    // a later one finds the place taken and carries a local table.
    if (screen_.ColorTable.Count == 0) {
        screen_.ColorTable = item.ColorTable;
        screen_.BitsPerPixel = item.BitsPerPixel;
        frame.UsesLocalColors = false;
    } else {
        frame.UsesLocalColors = true;
    }
    item.Width = width;
    item.Height = height;
    screenWidth_ = std::max<std::uint16_t>(screenWidth_, static_cast<std::uint16_t>(frame.Left + width));
    screenHeight_ = std::max<std::uint16_t>(screenHeight_, static_cast<std::uint16_t>(frame.Top + height));
}

// Starts from zero instead of the stored size, so the result depends only on the frames held now.
void TGIFImage::RecomputeScreenSize() {
    std::int32_t width = 0;
    std::int32_t height = 0;
    for (const TGIFFrame& frame : frames_) {
        const std::int32_t frameWidth = frame.Bitmap ? frame.Bitmap->width() : 0;
        const std::int32_t frameHeight = frame.Bitmap ? frame.Bitmap->height() : 0;
        width = std::max(width, frame.Left + frameWidth);
        height = std::max(height, frame.Top + frameHeight);
    }
    screenWidth_ = static_cast<std::uint16_t>(width);
    screenHeight_ = static_cast<std::uint16_t>(height);
}

std::uint8_t TGIFImage::ScreenPackedFields() const {
    const std::int32_t count = screen_.ColorTable.Count;
    if (count == 0) {
        return 0;
    }
    // The header can store only the exponent of the count, so any count that is not a power of two
    // has no valid encoding.
    if (count < 2 || count > 256 || !std::has_single_bit(static_cast<std::uint32_t>(count))) {
        throw std::runtime_error(GifColorCountMessage);
    }
    const int exponent = std::countr_zero(static_cast<std::uint32_t>(count));
    // The top bit says a table follows, the next three hold the colour depth and the low three the
    // table size, each less one: 256 colours at 8 bits give 0x80 + 0x70 + 7 = 0xF7.
    return static_cast<std::uint8_t>(0x80 + (exponent - 1) * 16 + (screen_.BitsPerPixel - 1));
}

void TGIFImage::WriteToStream(std::vector<std::uint8_t>& stream) {
    if (frames_.empty()) {
        ThrowNoData();
    }
    for (TGIFFrame& frame : frames_) {
        // Empty image data marks a frame not yet encoded.
        if (frame.Item.ImageData.empty()) {
            EncodeFrame(frame);
        }
    }
    RecomputeScreenSize();

    // Built apart from stream, so that an exception, such as a bad colour count, leaves the
    // caller's bytes unchanged.
    std::vector<std::uint8_t> file;
    const char* version = version_ == TGIFVersion::GIF89a ? "GIF89a" : "GIF87a";
    file.insert(file.end(), version, version + 6);
    Append16(file, screenWidth_);
    Append16(file, screenHeight_);
    file.push_back(ScreenPackedFields());
    file.push_back(0); // no background colour
    file.push_back(screen_.AspectRatio);
    AppendColorTable(file, screen_.ColorTable, screen_.ColorTable.Count);
    for (const TGIFFrame& frame : frames_) {
        const TGIFItem& item = frame.Item;
        file.push_back(ImageSeparator);
        Append16(file, static_cast<std::uint32_t>(frame.Left));
        Append16(file, static_cast<std::uint32_t>(frame.Top));
        Append16(file, static_cast<std::uint32_t>(item.Width));
        Append16(file, static_cast<std::uint32_t>(item.Height));
        std::uint8_t packed = frame.Interlaced ? 0x40 : 0x00;
        if (frame.UsesLocalColors) {
            // 0x80 announces a local table and the low bits its size, so 8 bits give 0x87.
            packed = static_cast<std::uint8_t>(packed | 0x80 | (item.BitsPerPixel - 1));
        }
        file.push_back(packed);
        if (frame.UsesLocalColors) {
            // The reader derives the length from the size bits, so the full power of two is
            // written, with zero entries after Count.
            AppendColorTable(file, item.ColorTable, 1 << item.BitsPerPixel);
        }
        file.insert(file.end(), item.ImageData.begin(), item.ImageData.end());
    }
    file.push_back(Trailer);
    stream.insert(stream.end(), file.begin(), file.end());
}

void TGIFImage::WriteToFile(const std::filesystem::path& path) {
    NativeFileSink sink;
    WriteToFile(path, sink);
}

void TGIFImage::WriteToFile(const std::filesystem::path& path, FileSink& sink) {
    std::vector<std::uint8_t> file;
    // Encoding errors are thrown here, before the sink is used.
    WriteToStream(file);
    ReplaceFileContents(path, file, sink);
}

} // namespace edgewise
