// Colour reduction and LZW of the two pictures the program writes, next to giflib compressing the
// same palette indices (giflib gets the indices for free: the reduction is all ours to pay).
#include "bench/BenchPictures.h"
#include "gif/LzwEncoder.h"
#include "gif/RxGIF.h"
#include "gif/RxGraph.h"
#include "imaging/WorkingImages.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <gif_lib.h>
#include <span>
#include <vector>

namespace edgewise::bench {

namespace {

using PictureSource = const Image32& (*)();

const Image32& Outline() {
    static const Image32 picture = OutlinePicture();
    return picture;
}
// The small picture the program really writes: the photo stretched to 72 x 51, with more colours
// than fit a histogram, so the reduction widens its masks and searches nearest colours.
const Image32& PhotoThumb() {
    static const Image32 picture = [] {
        Image32 thumb(ThumbWidth, ThumbHeight);
        thumb.stretchDraw(PhotoLikePicture());
        return thumb;
    }();
    return picture;
}
const Image32& Small() {
    static const Image32 picture = SmallPicture256();
    return picture;
}

// What our writer compresses: reduction to 256 colours, then LZW of the index rows.
void ReduceAndCompress(benchmark::State& state, PictureSource source) {
    const Image32& picture = source();
    std::vector<std::uint8_t> imageData;
    for (auto _ : state) {
        const IndexedPicture indexed = ReduceToIndexedPicture(picture);
        imageData.clear();
        EncodeLzw(indexed.Width, indexed.Height, 8, indexed.Rows, imageData);
        benchmark::DoNotOptimize(imageData.data());
        benchmark::ClobberMemory();
    }
    state.counters["image_data_bytes"] = static_cast<double>(imageData.size());
}

// LZW alone, for the profile.
void CompressOnly(benchmark::State& state, PictureSource source) {
    const Image32& picture = source();
    const IndexedPicture indexed = ReduceToIndexedPicture(picture);
    std::vector<std::uint8_t> imageData;
    for (auto _ : state) {
        imageData.clear();
        EncodeLzw(indexed.Width, indexed.Height, 8, indexed.Rows, imageData);
        benchmark::DoNotOptimize(imageData.data());
        benchmark::ClobberMemory();
    }
}

// The reduction alone, for the profile.
void ReduceOnly(benchmark::State& state, PictureSource source) {
    const Image32& picture = source();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReduceToIndexedPicture(picture));
    }
}

// The whole file image through the image object, as "Add to Dabbly!" makes it.
void WholeFile(benchmark::State& state, PictureSource source) {
    const Image32& picture = source();
    std::vector<std::uint8_t> file;
    for (auto _ : state) {
        TGIFImage image;
        image.SetFromBitmap(picture);
        file.clear();
        image.WriteToStream(file);
        benchmark::DoNotOptimize(file.data());
    }
}

int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    auto& buffer = *static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    buffer.insert(buffer.end(), bytes, bytes + length);
    return length;
}

// giflib writing a GIF87a file of the same palette and indices into memory.
void GiflibPutLine(benchmark::State& state, PictureSource source) {
    const Image32& picture = source();
    const int width = picture.width();
    const int height = picture.height();
    const std::vector<std::uint8_t> indexed = BitmapToIndexedStream(picture);
    // giflib takes rows from the top, ours are stored bottom row first.
    std::vector<GifPixelType> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::size_t stored = IndexRowLength(width);
    for (int y = 0; y < height; ++y) {
        std::memcpy(&rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)],
                    &indexed[IndexedHeaderSize + static_cast<std::size_t>(height - 1 - y) * stored],
                    static_cast<std::size_t>(width));
    }
    std::vector<GifColorType> colours(256);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::uint8_t* entry = &indexed[IndexedPaletteOffset + 4 * i];
        colours[i] = GifColorType{entry[2], entry[1], entry[0]};
    }
    ColorMapObject* colourMap = GifMakeMapObject(256, colours.data());
    std::vector<std::uint8_t> file;
    for (auto _ : state) {
        file.clear();
        int error = 0;
        GifFileType* gif = EGifOpen(&file, AppendToBuffer, &error);
        bool ok = gif != nullptr;
        if (ok) {
            EGifSetGifVersion(gif, false);
            ok = EGifPutScreenDesc(gif, width, height, 8, 0, colourMap) == GIF_OK &&
                 EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
            for (int y = 0; ok && y < height; ++y) {
                ok = EGifPutLine(gif, &rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)],
                                 width) == GIF_OK;
            }
            ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
        }
        if (!ok) {
            state.SkipWithError("giflib failed");
            break;
        }
        benchmark::DoNotOptimize(file.data());
    }
    GifFreeMapObject(colourMap);
    state.counters["file_bytes"] = static_cast<double>(file.size());
}

BENCHMARK_CAPTURE(ReduceAndCompress, outline, &Outline)->Name("gif_outline/ours");
BENCHMARK_CAPTURE(GiflibPutLine, outline, &Outline)->Name("gif_outline/giflib");
BENCHMARK_CAPTURE(ReduceOnly, outline, &Outline)->Name("gif_outline/reduce_only");
BENCHMARK_CAPTURE(CompressOnly, outline, &Outline)->Name("gif_outline/lzw_only");
BENCHMARK_CAPTURE(WholeFile, outline, &Outline)->Name("gif_outline/whole_file");

BENCHMARK_CAPTURE(ReduceAndCompress, small, &Small)->Name("gif_small/ours");
BENCHMARK_CAPTURE(GiflibPutLine, small, &Small)->Name("gif_small/giflib");
BENCHMARK_CAPTURE(ReduceOnly, small, &Small)->Name("gif_small/reduce_only");
BENCHMARK_CAPTURE(CompressOnly, small, &Small)->Name("gif_small/lzw_only");
BENCHMARK_CAPTURE(WholeFile, small, &Small)->Name("gif_small/whole_file");

BENCHMARK_CAPTURE(ReduceAndCompress, photo_thumb, &PhotoThumb)->Name("gif_photo_thumb/ours");
BENCHMARK_CAPTURE(GiflibPutLine, photo_thumb, &PhotoThumb)->Name("gif_photo_thumb/giflib");
BENCHMARK_CAPTURE(ReduceOnly, photo_thumb, &PhotoThumb)->Name("gif_photo_thumb/reduce_only");

} // namespace

} // namespace edgewise::bench
