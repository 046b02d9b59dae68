// Bitmap file reading and cut/stretch loading on arbitrary file contents. A file is either read,
// with the same pixels as the earlier whole-file reader gives, and then both loading modes put
// exactly the expected pixels into the source picture, or refused with the same one of the reader's
// own messages, leaving the source picture and its flag as they were.
#include "FuzzInput.h"
#include "TemporaryFolder.h"
#include "imaging/BitmapFile.h"
#include "imaging/QtBitmapReader.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

using namespace edgewise;
using edgewise::fuzz::Require;

namespace {

// The static is set on the first call, which also creates the temporary folder; later inputs reuse
// the same path, so each one overwrites the file of the one before.
const std::filesystem::path& BitmapPath() {
    static const std::filesystem::path path = fuzz::TemporaryFolder() / "picture.bmp";
    return path;
}

// Truncating matters because the file is reused: without it, a 10-byte input after a 100-byte one
// could leave old bytes at the end.
void WriteFile(const std::uint8_t* data, std::size_t size) {
    std::ofstream out(BitmapPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Flushing here brings a failed write to light; left to the stream's destructor, it would pass
    // unnoticed and the readers would see incomplete contents.
    Require(static_cast<bool>(out.flush()), "cannot write the fuzzed file");
}

// The first two messages must match in full, the third only up to the opening bracket, because
// what follows it varies with the picture.
bool IsReaderMessage(const std::string& message) {
    return message == "Bitmap image is not valid" || message == "Stream read error" ||
           message.starts_with("Cannot read the picture " + BitmapPath().string() +
                               ": the picture is too large (");
}

// A source picture whose every pixel differs from its neighbours, so that a pixel left alone or
// taken from the wrong place shows.
Image32 PatternedSource() {
    Image32 source(PictureWidth, PictureHeight);
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            // The casts keep the low eight bits: x = 40, y = 10 gives blue 310, stored as 54.
            source.setPixel(x, y, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                            static_cast<std::uint8_t>(x * 7 + y * 3));
        }
    }
    return source;
}

bool SamePixel(const Image32& a, int ax, int ay, const Image32& b, int bx, int by) {
    return a.red(ax, ay) == b.red(bx, by) && a.green(ax, ay) == b.green(bx, by) &&
           a.blue(ax, ay) == b.blue(bx, by);
}

void CheckCut(const Image32& picture, const Image32& before, const Image32& loaded) {
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            // The picture lies at the top left at its own size. With a 10 x 5 picture, (9, 4) must
            // come from the picture and (10, 4) from the earlier page; whatever reaches past the
            // page is never looked up.
            const bool covered = x < picture.width() && y < picture.height();
            Require(covered ? SamePixel(loaded, x, y, picture, x, y) : SamePixel(loaded, x, y, before, x, y),
                    "cut loading put a wrong pixel into the source picture");
        }
    }
}

void CheckStretch(const Image32& picture, const Image32& loaded) {
    for (int y = 0; y < PictureHeight; ++y) {
        // The product is taken in 64 bits so that a very tall picture cannot overflow it. Division
        // rounds down: at half the page's height, rows 0 and 1 both take row 0, and the last page
        // row still falls inside the picture.
        const auto sourceY = static_cast<int>(std::int64_t{y} * picture.height() / PictureHeight);
        for (int x = 0; x < PictureWidth; ++x) {
            const auto sourceX = static_cast<int>(std::int64_t{x} * picture.width() / PictureWidth);
            Require(SamePixel(loaded, x, y, picture, sourceX, sourceY),
                    "stretch loading put a wrong pixel into the source picture");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteFile(data, size);

    std::optional<Image32> picture;
    std::string error;
    // Only std::runtime_error counts as a refusal; an exception of another kind leaves the target
    // and ends the run.
    try {
        picture = ReadBitmapFile(BitmapPath());
    } catch (const std::runtime_error& failure) {
        error = failure.what();
    }
    std::optional<Image32> oracle;
    std::string oracleError;
    try {
        oracle = testing::ReadBitmapFileThroughQt(BitmapPath());
    } catch (const std::runtime_error& failure) {
        oracleError = failure.what();
    }
    // A successful read leaves its text empty, so this also catches one reader refusing with a
    // message what the other accepts.
    Require(error == oracleError, "the reader failed differently from the earlier reader");
    // Presence is compared first, so both pictures exist by the time their pixels are compared.
    Require(picture.has_value() == oracle.has_value() && (!picture || *picture == *oracle),
            "the reader decoded other pixels than the earlier reader");
    if (picture) {
        Require(picture->width() > 0 && picture->height() > 0, "a picture without pixels was read");
    } else {
        Require(IsReaderMessage(error), "the reader failed with an unexpected message");
    }

    // Built once and kept constant across inputs; each loading mode works on its own copy, so cut
    // cannot affect stretch.
    static const Image32 before = PatternedSource();
    for (const std::int32_t loading : {0, 1}) {
        Image32 source = before;
        bool sourceLoaded = false;
        std::string loadError;
        try {
            LoadSourcePicture(BitmapPath(), loading, source, sourceLoaded);
        } catch (const std::runtime_error& failure) {
            loadError = failure.what();
        }
        // A refused file goes through both modes too, and each must give the same text as the
        // direct read.
        if (!picture) {
            Require(loadError == error, "loading failed differently from reading");
            Require(!sourceLoaded && source == before, "a failed load changed the source picture");
            continue;
        }
        Require(loadError.empty() && sourceLoaded, "loading failed where reading succeeded");
        if (loading == 0) {
            CheckCut(*picture, before, source);
        } else {
            CheckStretch(*picture, source);
        }
    }
    return 0;
}
