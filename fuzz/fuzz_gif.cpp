// Colour reduction and the GIF writer on pictures of every size up to 355 x 265. The indexed
// stream must match an independent model of the popularity reduction, and the GIF file must
// decode with giflib to the same palette and indices: exact colours for pictures of at most 256
// colours.
#include "FuzzInput.h"
#include "gif/GifTestSupport.h"
#include "gif/RxGIF.h"
#include "gif/RxGraph.h"
#include "imaging/WorkingImages.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

using namespace edgewise;
using edgewise::fuzz::FuzzInput;
using edgewise::fuzz::Require;

namespace {

using Rgb = std::array<std::uint8_t, 3>;

// Reads a little-endian number: bytes 40, 1, 0, 0 give 296. Each byte becomes unsigned before the
// shift, since a promoted int could overflow at << 24. The caller must make sure that at + 3 lies
// inside bytes.
std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The braces fix the order of the three reads, left to right, so the same input gives the same
// colour with every compiler.
Rgb RandomColour(FuzzInput& in) {
    return {in.byte(), in.byte(), in.byte()};
}

// count distinct colours; near the interesting boundaries more often than not.
std::vector<Rgb> DistinctColours(FuzzInput& in, std::uint32_t count, int lowBitsOnly) {
    std::set<Rgb> seen;
    std::vector<Rgb> colours;
    const Rgb base = RandomColour(in);
    // Bounded, in case the kind of colour asked for has fewer than count members.
    for (std::uint32_t attempt = 0; colours.size() < count && attempt < 50 * count + 1000; ++attempt) {
        Rgb colour = RandomColour(in);
        if (lowBitsOnly > 0) {
            // With 3 low bits the mask is 7: base 200 and a drawn 45 give 200 | 5 = 205. That
            // leaves 8 values a channel, 512 colours in all, so a larger count ends at the attempt
            // limit with a shorter list.
            const int mask = (1 << lowBitsOnly) - 1;
            for (std::size_t c = 0; c < 3; ++c) {
                colour[c] = static_cast<std::uint8_t>((base[c] & ~mask) | (colour[c] & mask));
            }
        }
        if (seen.insert(colour).second) {
            colours.push_back(colour);
        }
    }
    return colours;
}

Image32 FuzzedPicture(FuzzInput& in) {
    // The remainder is 0 to PictureWidth - 1; adding 1 allows the full width and rules out an
    // empty picture.
    const int width = 1 + static_cast<int>(in.u16() % PictureWidth);
    const int height = 1 + static_cast<int>(in.u16() % PictureHeight);
    Image32 picture(width, height);
    const std::uint8_t mode = in.byte();
    if (mode % 2 == 0) {
        // Every colour from the input.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgb c = RandomColour(in);
                picture.setPixel(x, y, c[0], c[1], c[2]);
            }
        }
    } else {
        static constexpr std::array<std::uint32_t, 10> Boundaries = {1,   2,    3,    255,  256,
                                                                     257, 2048, 2049, 2050, 2051};
        const std::uint8_t pick = in.byte();
        // Each of the ten boundaries gets 20 of the 200 lower values of pick; the other 56 draw a
        // count from 1 to 6000. The count is never 0, so at least one colour comes back.
        const std::uint32_t count = pick < 200 ? Boundaries[pick % Boundaries.size()] : 1 + in.u16() % 6000;
        // mode is odd here, so the choice uses the bits above the lowest. Mode 25: 25 / 2 % 4 is 0
        // and 25 / 8 % 8 is 3, so 3 low bits vary. A 0 leaves the colours unrestricted.
        const int lowBits = mode / 2 % 4 == 0 ? static_cast<int>(mode / 8 % 8) : 0; // near one colour
        const std::vector<Rgb> colours = DistinctColours(in, count, lowBits);
        // The first pixels of the scan take every colour once, so all of them occur.
        std::size_t n = 0;
        // Bottom row first, the order in which the indexed stream stores its rows.
        for (int y = height - 1; y >= 0; --y) {
            for (int x = 0; x < width; ++x, ++n) {
                const Rgb& c =
                    colours[n < colours.size() ? n : in.below(static_cast<std::uint32_t>(colours.size()))];
                picture.setPixel(x, y, c[0], c[1], c[2]);
            }
        }
    }
    // The unused byte must not matter.
    for (std::size_t at = 3; at < picture.bytes().size(); at += 4) {
        picture.bytes()[at] = in.byte();
    }
    return picture;
}

void CheckIndexedStream(const Image32& picture, const std::vector<std::uint8_t>& stream,
                        const test::ReductionReference& model) {
    const int width = picture.width();
    const int height = picture.height();
    const std::size_t rowLength = IndexRowLength(width);
    // Comes first, because the reads below index the stream without a bounds check.
    Require(stream.size() == IndexedHeaderSize + rowLength * static_cast<std::size_t>(height),
            "indexed stream has the wrong length");
    // The BMP header fields: file size at 2, start of the pixels at 10, info header size at 14,
    // width at 18, height at 22, bits per pixel at 28. A positive height means rows stored from
    // the bottom up.
    Require(stream[0] == 'B' && stream[1] == 'M' && Read32(stream, 2) == stream.size() &&
                Read32(stream, 10) == IndexedHeaderSize && Read32(stream, 14) == 40 &&
                Read32(stream, 18) == static_cast<std::uint32_t>(width) &&
                Read32(stream, 22) == static_cast<std::uint32_t>(height) && stream[28] == 8,
            "indexed stream header is wrong");
    for (std::size_t i = 0; i < 256; ++i) {
        const std::size_t at = IndexedPaletteOffset + 4 * i;
        // The stream stores blue, green, red and a zero byte, so the channels are turned round
        // here.
        const Rgb entry{stream[at + 2], stream[at + 1], stream[at]};
        Require(entry == model.palette[i] && stream[at + 3] == 0, "palette differs from the model");
    }
    for (int y = 0; y < height; ++y) {
        // The model counts rows from the top, the stream from the bottom: at height 3, y = 0 lies
        // in stream row 2.
        const std::size_t row = IndexedHeaderSize + static_cast<std::size_t>(height - 1 - y) * rowLength;
        for (int x = 0; x < width; ++x) {
            Require(stream[row + static_cast<std::size_t>(x)] ==
                        model.indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x)],
                    "an index differs from the model");
        }
    }
}

void CheckGif(const Image32& picture, const std::vector<std::uint8_t>& file,
              const test::ReductionReference& model) {
    const test::DecodedGif decoded = test::DecodeWithGiflib(file);
    Require(decoded.ok, "giflib cannot decode the file");
    Require(decoded.imageCount == 1 && decoded.screenWidth == picture.width() &&
                decoded.screenHeight == picture.height() && decoded.width == picture.width() &&
                decoded.height == picture.height(),
            "decoded sizes differ");
    Require(decoded.colors.size() == 256, "colour table is not 256 entries");
    for (std::size_t i = 0; i < 256; ++i) {
        Require(decoded.colors[i] == model.palette[i], "decoded colour table differs from the palette");
    }
    Require(decoded.indices == model.indices, "decoded indices differ from the indexed stream");
    // A table of 256 entries cannot hold more colours exactly. Up to that number each pixel is
    // compared with the picture itself, which can also reveal a mistake that the model shares with
    // the code.
    if (model.distinctColours <= 256) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const std::uint8_t index =
                    decoded.indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width()) +
                                    static_cast<std::size_t>(x)];
                Require(decoded.colors[index] == test::ColorAt(picture, x, y),
                        "a colour was not kept exactly");
            }
        }
    }
}

} // namespace

// One model, worked out from the picture, judges both the indexed stream and the decoded GIF.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in({data, size});
    const Image32 picture = FuzzedPicture(in);
    const test::ReductionReference model = test::ReduceReference(picture);

    CheckIndexedStream(picture, BitmapToIndexedStream(picture), model);

    TGIFImage gif;
    gif.SetFromBitmap(picture);
    std::vector<std::uint8_t> file;
    gif.WriteToStream(file);
    CheckGif(picture, file, model);
    std::vector<std::uint8_t> again;
    // The second write starts from an empty vector, so a difference means that the first one
    // changed the image or that the output varies.
    gif.WriteToStream(again);
    Require(again == file, "writing the same image twice gave different files");
    return 0;
}
