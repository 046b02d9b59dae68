/*
 * Gives tests two ways to check GIF code against something other than itself: giflib or a
 * hand-written decoder for finished data, and slow models for the expected bytes or palette. The
 * output of PlainEncodeLzw has the form that DecodeLzw reads and that WrapImageData turns into a
 * file for DecodeWithGiflib. Both decoders report bad data through ok and error in their result,
 * and ok is set last, so a failed result may be partly filled. ReduceReference stands apart from
 * the LZW code and works straight from a picture. No state is kept between calls.
 */
#include "GifTestSupport.h"

#include <unordered_map>

#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <map>
#include <utility>

namespace edgewise::test {

namespace {

struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// giflib hands back the pointer given to DGifOpen as UserData. Near the end of the data this
// returns fewer bytes than asked for, which giflib takes as a read error, so a truncated file
// fails to decode.
int ReadFromMemory(GifFileType* file, GifByteType* into, int count) {
    auto* reader = static_cast<MemoryReader*>(file->UserData);
    const std::size_t available = reader->bytes.size() - reader->at;
    const std::size_t taken = std::min(available, static_cast<std::size_t>(count));
    std::memcpy(into, reader->bytes.data() + reader->at, taken);
    reader->at += taken;
    return static_cast<int>(taken);
}

} // namespace

DecodedGif DecodeWithGiflib(std::span<const std::uint8_t> file) {
    DecodedGif result;
    // Must outlive gif, which keeps a pointer to it until DGifCloseFile.
    MemoryReader reader{file};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
    if (gif == nullptr) {
        result.error = GifErrorString(error);
        return result;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        result.error = GifErrorString(gif->Error);
    } else {
        result.screenWidth = gif->SWidth;
        result.screenHeight = gif->SHeight;
        result.imageCount = gif->ImageCount;
        if (gif->SColorMap != nullptr) {
            for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
                const GifColorType& c = gif->SColorMap->Colors[i];
                result.colors.push_back({c.Red, c.Green, c.Blue});
            }
        }
        if (gif->ImageCount > 0) {
            const SavedImage& image = gif->SavedImages[0];
            result.width = image.ImageDesc.Width;
            result.height = image.ImageDesc.Height;
            // Copied because DGifCloseFile frees the raster. There is one byte per pixel, whatever
            // the colour depth.
            result.indices.assign(image.RasterBits, image.RasterBits + result.width * result.height);
        }
        result.ok = true;
    }
    DGifCloseFile(gif, &error);
    return result;
}

// imageData goes in unchanged, so it must already hold the minimum code size byte, the sub-blocks
// and the zero terminator.
std::vector<std::uint8_t> WrapImageData(int width, int height, std::span<const std::uint8_t> imageData) {
    std::vector<std::uint8_t> file{'G', 'I', 'F', '8', '7', 'a'};
    // GIF stores 16-bit numbers low byte first: 355 is 0x0163 and becomes 63 01. Higher bits are
    // dropped, so sizes must stay below 65536.
    const auto put16 = [&file](int value) {
        file.push_back(static_cast<std::uint8_t>(value));
        file.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    put16(width);
    put16(height);
    // 0xF7 announces a global colour table of 256 entries, so exactly 768 colour bytes must follow
    // the two zero bytes for background and aspect ratio.
    file.insert(file.end(), {0xF7, 0, 0});
    for (int i = 0; i < 256; ++i) {
        file.insert(file.end(), 3, static_cast<std::uint8_t>(i));
    }
    file.push_back(0x2C);
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    file.push_back(0);
    file.insert(file.end(), imageData.begin(), imageData.end());
    file.push_back(0x3B);
    return file;
}

DecodedLzw DecodeLzw(std::span<const std::uint8_t> imageData) {
    DecodedLzw result;
    if (imageData.empty()) {
        result.error = "no data";
        return result;
    }
    result.minimumCodeSize = imageData[0];
    std::vector<std::uint8_t> stream;
    std::size_t at = 1;
    for (;;) {
        // Sub-blocks are joined first because a code may straddle two of them. The data must end
        // exactly at the zero-length block: running out earlier or having bytes left over is an
        // error.
        if (at >= imageData.size()) {
            result.error = "missing block terminator";
            return result;
        }
        const int length = imageData[at++];
        if (length == 0) {
            break;
        }
        if (at + static_cast<std::size_t>(length) > imageData.size()) {
            result.error = "sub-block runs past the end";
            return result;
        }
        result.blockLengths.push_back(length);
        stream.insert(stream.end(), imageData.begin() + static_cast<std::ptrdiff_t>(at),
                      imageData.begin() + static_cast<std::ptrdiff_t>(at) + length);
        at += static_cast<std::size_t>(length);
    }
    if (at != imageData.size()) {
        result.error = "bytes after the block terminator";
        return result;
    }

    const int clear = 1 << result.minimumCodeSize;
    const int end = clear + 1;
    std::vector<std::vector<std::uint8_t>> table;
    int width = 0;
    int previous = -1;
    const auto reset = [&] {
        // The slots for clear and end stay empty, so that the first string added gets code end +
        // 1. With a minimum code size of 8, clear is 256, end is 257, the first new code is 258
        // and reading restarts at 9 bits.
        table.assign(static_cast<std::size_t>(end) + 1, {});
        for (int i = 0; i < clear; ++i) {
            table[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i)};
        }
        width = result.minimumCodeSize + 1;
        previous = -1;
    };
    reset();
    std::size_t bit = 0;
    for (;;) {
        if (bit + static_cast<std::size_t>(width) > stream.size() * 8) {
            result.error = "no end code";
            return result;
        }
        int code = 0;
        // Codes are packed from the lowest bit of each byte upwards, and the first bit read is the
        // lowest bit of the code.
        for (int i = 0; i < width; ++i, ++bit) {
            code |= ((stream[bit / 8] >> (bit % 8)) & 1) << i;
        }
        result.codes.push_back({code, width});
        if (code == clear) {
            reset();
            continue;
        }
        if (code == end) {
            break;
        }
        // The first code after a clear has no predecessor to extend, so it adds no table entry and
        // must be a plain pixel.
        if (previous < 0) {
            if (code >= clear) {
                result.error = "first code is not a pixel";
                return result;
            }
            result.pixels.push_back(static_cast<std::uint8_t>(code));
            previous = code;
            continue;
        }
        std::vector<std::uint8_t> entry;
        if (code < static_cast<int>(table.size()) && code != clear && code != end) {
            entry = table[static_cast<std::size_t>(code)];
        } else if (code == static_cast<int>(table.size())) {
            // The encoder may use a string it has only just added, one step before this table has
            // it. Such a string is the previous one plus its own first pixel. Pixels 1 1 1 at 8
            // bits come as codes 1, 258: 258 equals the table size, so it reads as 1 1.
            entry = table[static_cast<std::size_t>(previous)];
            entry.push_back(entry.front());
        } else {
            result.error = "code " + std::to_string(code) + " not yet defined";
            return result;
        }
        if (table.size() < 4096) {
            std::vector<std::uint8_t> added = table[static_cast<std::size_t>(previous)];
            added.push_back(entry.front());
            table.push_back(std::move(added));
        }
        // This table runs one entry behind the encoder's, so its size here equals the encoder's
        // last code, and both widen after the same code. At 12 bits the width stays put and the
        // table stops growing at 4096 entries.
        if (table.size() == (std::size_t{1} << width) && width < 12) {
            ++width;
        }
        result.pixels.insert(result.pixels.end(), entry.begin(), entry.end());
        previous = code;
    }
    result.ok = true;
    return result;
}

std::vector<std::uint8_t> PlainEncodeLzw(int bitsPerPixel, std::span<const std::uint8_t> pixels) {
    // GIF allows no minimum code size below 2, so one-bit pixels start with 3-bit codes, with
    // clear 4 and end 5.
    const int initialWidth = bitsPerPixel == 1 ? 3 : bitsPerPixel + 1;
    const int minimumCodeSize = initialWidth - 1;
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;

    std::vector<bool> bits;
    const auto emit = [&bits](int code, int width) {
        for (int i = 0; i < width; ++i) {
            bits.push_back(((code >> i) & 1) != 0);
        }
    };
    // Maps the code of a known string and the pixel after it to the code of the longer string.
    std::map<std::pair<int, int>, int> table;
    int width = initialWidth;
    int limit = 1 << initialWidth;
    int last = end;
    int pending = -1;
    emit(clear, width);
    for (const std::uint8_t pixel : pixels) {
        if (pending < 0) {
            pending = pixel;
            continue;
        }
        const auto found = table.find({pending, pixel});
        if (found != table.end()) {
            pending = found->second;
            continue;
        }
        emit(pending, width);
        table[{pending, pixel}] = ++last;
        pending = pixel;
        // Tested after the pending code went out, so that code still has the old width. At 8 bits
        // per pixel last starts at 257, and the 255th new string makes it 512: the next code takes
        // 10 bits and the limit becomes 1024.
        if (last >= limit) {
            limit *= 2;
            ++width;
        } else if (last >= 4094) {
            // The table restarts before codes could outgrow 12 bits. The pending pixel is sent on
            // its own first, or it would be lost, and the next pixel then begins a new string.
            emit(pending, width);
            emit(clear, width);
            table.clear();
            last = end;
            width = initialWidth;
            limit = 1 << initialWidth;
            pending = -1;
        }
    }
    if (pending >= 0) {
        emit(pending, width);
    }
    emit(end, width);

    std::vector<std::uint8_t> stream((bits.size() + 7) / 8, 0);
    for (std::size_t k = 0; k < bits.size(); ++k) {
        if (bits[k]) {
            stream[k / 8] = static_cast<std::uint8_t>(stream[k / 8] | 1 << (k % 8));
        }
    }
    std::vector<std::uint8_t> data{static_cast<std::uint8_t>(minimumCodeSize)};
    // A sub-block length must fit one byte, so 300 bytes become blocks of 255 and 45. The stream
    // is never empty, since the clear and end codes are written even without pixels.
    for (std::size_t at = 0; at < stream.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, stream.size() - at);
        data.push_back(static_cast<std::uint8_t>(length));
        data.insert(data.end(), stream.begin() + static_cast<std::ptrdiff_t>(at),
                    stream.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    data.push_back(0);
    return data;
}

Image32 RandomPicture(int width, int height, std::uint32_t seed, int levels) {
    Image32 picture(width, height);
    Random random(seed);
    const auto level = [&] {
        const auto step = static_cast<std::uint32_t>(levels);
        // Spreads the steps evenly with both ends included: 4 levels give 0, 85, 170 and 255. The
        // max avoids dividing by zero for one level, which gives 0 throughout; levels must be at
        // least 1.
        return static_cast<std::uint8_t>(random.Next() % step * 255 / std::max<std::uint32_t>(1, step - 1));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Drawn in separate statements because C++ leaves the evaluation order of arguments
            // open, and the same seed could then give different pictures.
            const std::uint8_t red = level();
            const std::uint8_t green = level();
            const std::uint8_t blue = level();
            picture.setPixel(x, y, red, green, blue);
        }
    }
    return picture;
}

namespace reduction {

struct Masks {
    std::uint8_t red = 0xFF;
    std::uint8_t green = 0xFF;
    std::uint8_t blue = 0xFF;
};

std::uint32_t MaskedColour(const Image32& picture, int x, int y, const Masks& masks) {
    return static_cast<std::uint32_t>(picture.red(x, y) & masks.red) << 16 |
           static_cast<std::uint32_t>(picture.green(x, y) & masks.green) << 8 |
           static_cast<std::uint32_t>(picture.blue(x, y) & masks.blue);
}

// firstSeen numbers the distinct colours in the order they turn up, not the pixels. It is unique
// per colour, so it can settle ties.
struct Count {
    int pixels = 0;
    int firstSeen = 0;
};

// Distinct masked colours in the scan order: bottom row first, each row left to right.
std::unordered_map<std::uint32_t, Count> CountColours(const Image32& picture, const Masks& masks) {
    std::unordered_map<std::uint32_t, Count> counts;
    int seen = 0;
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            auto [it, added] = counts.try_emplace(MaskedColour(picture, x, y, masks), Count{0, seen});
            seen += added ? 1 : 0;
            ++it->second.pixels;
        }
    }
    return counts;
}

// Drops one more low bit: blue, then red, then green, and round again.
void Widen(Masks& masks, int step) {
    std::uint8_t& mask = step % 3 == 0 ? masks.blue : step % 3 == 1 ? masks.red : masks.green;
    // The cast cuts off the bit shifted out at the top: 0xFF becomes 0xFE, then 0xFC.
    mask = static_cast<std::uint8_t>(mask << 1);
}

int Distance(std::uint32_t colour, const std::array<std::uint8_t, 3>& entry) {
    const int dr = static_cast<int>(colour >> 16 & 0xFF) - entry[0];
    const int dg = static_cast<int>(colour >> 8 & 0xFF) - entry[1];
    const int db = static_cast<int>(colour & 0xFF) - entry[2];
    return dr * dr + dg * dg + db * db;
}

} // namespace reduction

ReductionReference ReduceReference(const Image32& picture) {
    using namespace reduction;
    ReductionReference model;
    Masks masks;
    auto counts = CountColours(picture, masks);
    model.distinctColours = static_cast<int>(counts.size());
    // Recounts from the picture each time, as merging colours changes both counts and first
    // appearances. It ends after at most 13 steps: blue has then lost 5 bits, red and green 4
    // each, leaving 16 * 16 * 8 = 2048 possible colours.
    for (int step = 0; counts.size() > 2049; ++step) {
        Widen(masks, step);
        counts = CountColours(picture, masks);
    }
    model.masks = {masks.red, masks.green, masks.blue};

    std::vector<std::pair<std::uint32_t, Count>> ranked(counts.begin(), counts.end());
    // No two entries compare equal, so the map's unspecified order cannot show in the result.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second.pixels != b.second.pixels ? a.second.pixels > b.second.pixels
                                                  : a.second.firstSeen < b.second.firstSeen;
    });
    const std::size_t kept = std::min<std::size_t>(256, ranked.size());
    model.palette.fill({128, 128, 128});
    std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
    for (std::size_t i = 0; i < kept; ++i) {
        const std::uint32_t c = ranked[i].first;
        // The palette gets the masked colour, not the original one: once blue has lost a bit,
        // white is stored as 255, 255, 254.
        model.palette[i] = {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                            static_cast<std::uint8_t>(c)};
        indexOf[c] = static_cast<std::uint8_t>(i);
    }
    // Runs only when more than 256 colours remain, so the palette is full and no grey filler can
    // be chosen. The strict comparison keeps the lowest index when distances are equal.
    for (std::size_t i = kept; i < ranked.size(); ++i) {
        int best = 0;
        for (int n = 1; n < 256; ++n) {
            if (Distance(ranked[i].first, model.palette[static_cast<std::size_t>(n)]) <
                Distance(ranked[i].first, model.palette[static_cast<std::size_t>(best)])) {
                best = n;
            }
        }
        indexOf[ranked[i].first] = static_cast<std::uint8_t>(best);
    }

    model.indices.reserve(static_cast<std::size_t>(picture.width()) *
                          static_cast<std::size_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            model.indices.push_back(indexOf.at(MaskedColour(picture, x, y, masks)));
        }
    }
    return model;
}

} // namespace edgewise::test
