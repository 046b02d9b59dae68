// Loading a file in any format but the Windows bitmap, through the JPEG reader and Qt's image
// readers and every way of loading (cut, stretch, fit, fill), on arbitrary file contents. A file
// either loads, at the size Qt's reader gives when it decodes the file whole, with the page a plain
// pixel-by-pixel model makes from that picture laid over white, or is refused with "Cannot read the picture
// <file>: ...", leaving the page and its flag as they were. A JPEG large enough for Fit or Fill to decode it
// reduced has only its size checked there. Run with -rss_limit_mb (scripts/fuzz), so that a file
// that makes the loader ask for more memory than its pixel limit allows is a finding.
#include "FuzzInput.h"
#include "PlainPlacement.h"
#include "TemporaryFolder.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

using namespace edgewise;
using edgewise::fuzz::PlainPlacement;
using edgewise::fuzz::Require;

namespace {

// The model decodes the picture a second time; beyond this size only the loader runs.
constexpr qint64 ModelPixels = qint64{1} << 22;

// No suffix: the content decides the format, as for a file whose name is wrong.
const std::filesystem::path& PicturePath() {
    static const std::filesystem::path path = fuzz::TemporaryFolder() / "picture";
    return path;
}

void WriteFile(const std::uint8_t* data, std::size_t size) {
    std::ofstream out(PicturePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(static_cast<bool>(out.flush()), "cannot write the fuzzed file");
}

// An earlier page whose every pixel differs from its neighbours, so that a pixel Cut should have
// left alone, or one taken from the wrong place, shows.
Image32 PatternedPage() {
    Image32 page(PictureWidth, PictureHeight);
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            page.setPixel(x, y, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                          static_cast<std::uint8_t>(x * 7 + y * 3));
        }
    }
    return page;
}

// The file decoded whole by Qt's reader, turned as it records, each pixel laid over white.
std::optional<Image32> DecodedWhole() {
    QImageReader reader(QString::fromStdString(PicturePath().string()));
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    image.convertTo(QImage::Format_ARGB32);
    Image32 picture(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = qAlpha(pixel);
            const auto over = [alpha](int c) {
                return static_cast<std::uint8_t>((c * alpha + 255 * (255 - alpha) + 127) / 255);
            };
            picture.setPixel(x, y, over(qRed(pixel)), over(qGreen(pixel)), over(qBlue(pixel)));
        }
    }
    return picture;
}

bool IsLoadingMessage(const std::string& message) {
    return message.starts_with("Cannot read the picture " + PicturePath().string() + ": ") ||
           message == "Out of memory";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A file starting "BM" goes to the bitmap reader, which the bitmap target explores.
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
        return 0;
    }
    WriteFile(data, size);
    static const Image32 before = PatternedPage();
    const bool isJpeg = QImageReader::imageFormat(QString::fromStdString(PicturePath().string())) == "jpeg";
    std::optional<Image32> model;
    bool modelTried = false;
    for (const std::int32_t loading : {0, 1, 2, 3}) {
        Image32 page = before;
        bool loaded = false;
        std::string error;
        PictureSize loadedSize;
        try {
            loadedSize = LoadSourcePicture(PicturePath(), loading, page, loaded);
        } catch (const std::runtime_error& failure) {
            error = failure.what();
        }
        if (!error.empty()) {
            Require(IsLoadingMessage(error), "loading failed with an unexpected message");
            Require(!loaded && page == before, "a failed load changed the page");
            continue;
        }
        Require(loaded, "a load that succeeded did not say so");
        Require(loadedSize.width > 0 && loadedSize.height > 0, "a picture without pixels was loaded");
        if (qint64{loadedSize.width} * loadedSize.height > ModelPixels) {
            continue;
        }
        if (!modelTried) {
            model = DecodedWhole();
            modelTried = true;
        }
        // Cut decodes only the top-left of a JPEG, so damage below it may never be seen.
        if (!model.has_value() && isJpeg && loading == 0) {
            continue;
        }
        Require(model.has_value(), "a file Qt's reader cannot decode whole was loaded");
        Require(loadedSize.width == model->width() && loadedSize.height == model->height(),
                "the loaded size differs from the decoded picture's");
        const bool mayBeReduced =
            isJpeg && (loading == 2 || loading == 3) &&
            (model->width() >= 2 * PictureWidth || model->height() >= 2 * PictureHeight);
        if (!mayBeReduced) {
            Require(page == PlainPlacement(*model, loading, before), "the page differs from the model's");
        }
    }
    return 0;
}
