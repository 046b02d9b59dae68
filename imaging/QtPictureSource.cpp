#include "QtPictureSource.h"

#include "LoadingErrors.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace edgewise {

namespace {

// Qt's own limit on one decoded image; our pixel limit comes first, this only leaves room for
// formats that decode at 64 bits per pixel.
constexpr int AllocationLimitMb = 512;

QString DisplayName(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(name.data()), static_cast<qsizetype>(name.size()));
}

// A GIF's logical screen, which Qt's reader decodes whole whatever size its first frame has.
QSize GifScreenSize(QIODevice& device) {
    const QByteArray header = device.peek(10);
    if (header.size() < 10 || !header.startsWith("GIF")) {
        return {};
    }
    const auto at = [&header](int i) { return static_cast<std::uint8_t>(header[i]); };
    return QSize(at(6) | at(7) << 8, at(8) | at(9) << 8);
}

qint64 PixelsOf(QSize size) {
    return qint64{size.width()} * size.height();
}

// The format named by the hint when its reader accepts the content, else empty.
QByteArray FormatOf(QIODevice& device, const QByteArray& hint) {
    if (hint.isEmpty() || !QImageReader::supportedImageFormats().contains(hint)) {
        return {};
    }
    QImageReader reader(&device, hint);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) {
        return {};
    }
    return hint;
}

QRgb Over(QRgb pixel, int paper) {
    const int alpha = qAlpha(pixel);
    const auto blend = [alpha, paper](int channel) {
        return (channel * alpha + paper * (255 - alpha) + 127) / 255;
    };
    return qRgb(blend(qRed(pixel)), blend(qGreen(pixel)), blend(qBlue(pixel)));
}

// What a picture with transparency is laid on: white, unless what it shows is itself nearly all
// white (a white map on a transparent background), which would vanish on white; then a light grey,
// so that its shape has an edge.
int PaperUnder(const QImage& image) {
    constexpr int White = 255;
    constexpr int LightGrey = 200;
    constexpr int NearWhite = 235;
    std::int64_t clear = 0;
    std::int64_t shown = 0;
    std::int64_t shownWhite = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) < 128) {
                ++clear;
                continue;
            }
            ++shown;
            shownWhite +=
                (qRed(pixel) >= NearWhite && qGreen(pixel) >= NearWhite && qBlue(pixel) >= NearWhite) ? 1 : 0;
        }
    }
    const std::int64_t all = clear + shown;
    const bool someClear = clear * 50 >= all;                            // 2 % or more
    const bool shownIsWhite = shown > 0 && shownWhite * 10 >= shown * 9; // 90 % or more
    return someClear && shownIsWhite ? LightGrey : White;
}

} // namespace

QtPictureSource::QtPictureSource(const std::filesystem::path& file) : name_(DisplayName(file)), file_(name_) {
    if (!file_.open(QIODevice::ReadOnly)) {
        ThrowCannotOpen(file);
    }
    // The name's suffix is tried first, so that only its plugin is loaded; the content decides
    // when the suffix is wrong.
    format_ = FormatOf(file_, QFileInfo(name_).suffix().toLower().toLatin1());
    if (format_.isEmpty()) {
        file_.seek(0);
        QImageReader byContent(&file_);
        byContent.setDecideFormatFromContent(true);
        if (!byContent.canRead()) {
            fail(byContent.errorString());
        }
        format_ = byContent.format();
    }
    file_.seek(0);
    QImageReader reader(&file_, format_);
    if (format_ == "bmp" || format_ == "dib") {
        fail(QStringLiteral("a Windows bitmap must start with \"BM\""));
    }
    stored_ = reader.size();
    file_.seek(0);
    if (format_ == "gif") {
        const QSize screen = GifScreenSize(file_);
        stored_ = stored_.isValid() ? stored_.expandedTo(screen) : screen;
    }
    decode();
}

void QtPictureSource::fail(const QString& reason) const {
    throw std::runtime_error(
        QStringLiteral("Cannot read the picture %1: %2").arg(name_, reason).toStdString());
}

void QtPictureSource::failTooLarge(QSize size) const {
    fail(QStringLiteral("the picture is too large (%1 × %2 pixels; at most %3 pixels are read)")
             .arg(size.width())
             .arg(size.height())
             .arg(MaxPixels));
}

int QtPictureSource::width() const {
    return image_.width();
}

int QtPictureSource::height() const {
    return image_.height();
}

void QtPictureSource::decode() {
    if (stored_.isValid() && PixelsOf(stored_) > MaxPixels) {
        failTooLarge(stored_);
    }
    file_.seek(0);
    QImageReader reader(&file_, format_);
    reader.setAutoTransform(true);
    QImageReader::setAllocationLimit(AllocationLimitMb);
    QImage image = reader.read();
    if (image.isNull()) {
        fail(reader.errorString());
    }
    if (PixelsOf(image.size()) > MaxPixels) {
        failTooLarge(image.size());
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        ThrowOutOfMemory();
    }
    file_.close();
    if (image.format() == QImage::Format_ARGB32) {
        paper_ = PaperUnder(image);
    }
    image_ = std::move(image);
}

void QtPictureSource::readRows(std::span<const int> rows, const RowPiece& take) {
    const bool blend = image_.format() == QImage::Format_ARGB32;
    std::array<std::uint32_t, PieceLength> piece{};
    for (const int y : rows) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = 0; x < image_.width(); x += PieceLength) {
            const int length = std::min(PieceLength, image_.width() - x);
            for (int i = 0; i < length; ++i) {
                const QRgb pixel = blend ? Over(line[x + i], paper_) : line[x + i];
                piece[static_cast<std::size_t>(i)] = pixel & 0xFFFFFFu;
            }
            take(y, x, std::span<const std::uint32_t>(piece.data(), static_cast<std::size_t>(length)));
        }
    }
}

} // namespace edgewise
