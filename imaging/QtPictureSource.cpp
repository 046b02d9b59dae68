#include "QtPictureSource.h"

#include "LoadingErrors.h"

#include <QBuffer>
#include <QFile>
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

std::uint8_t ByteAt(const QByteArray& bytes, qsizetype at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

// Whether a JPEG's markers reach its end-of-image marker. Qt's reader fills the rows of a JPEG
// that stops early with grey and calls that a success, so a file cut short is caught here.
bool JpegReachesItsEnd(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    qsizetype at = 2; // after the start-of-image marker
    while (at + 1 < size) {
        if (ByteAt(bytes, at) != 0xFF) {
            return false;
        }
        const std::uint8_t marker = ByteAt(bytes, at + 1);
        if (marker == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xD9) {
            return true;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (at + 3 >= size) {
            return false;
        }
        at += 2 + (qsizetype{ByteAt(bytes, at + 2)} << 8 | ByteAt(bytes, at + 3));
        if (marker != 0xDA) {
            continue;
        }
        // Entropy-coded data: a 0xFF in it is followed by 0 (a stuffed byte), a restart marker or
        // another 0xFF; anything else starts the next marker.
        while (at + 1 < size) {
            if (ByteAt(bytes, at) == 0xFF) {
                const std::uint8_t next = ByteAt(bytes, at + 1);
                if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) {
                    break;
                }
            }
            ++at;
        }
    }
    return false;
}

// The format named by the hint when its reader accepts the content, else empty.
QByteArray FormatOf(QBuffer& buffer, const QByteArray& hint) {
    if (hint.isEmpty() || !QImageReader::supportedImageFormats().contains(hint)) {
        return {};
    }
    QImageReader reader(&buffer, hint);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) {
        return {};
    }
    // The reader names the format as it was asked for; one name for JPEG.
    return hint == "jpg" ? QByteArray("jpeg") : hint;
}

QRgb OverWhite(QRgb pixel) {
    const int alpha = qAlpha(pixel);
    const auto blend = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha) + 127) / 255; };
    return qRgb(blend(qRed(pixel)), blend(qGreen(pixel)), blend(qBlue(pixel)));
}

} // namespace

QtPictureSource::QtPictureSource(const std::filesystem::path& file) : name_(DisplayName(file)) {
    QFile input(name_);
    if (!input.open(QIODevice::ReadOnly)) {
        ThrowCannotOpen(file);
    }
    bytes_ = input.readAll();
    if (input.error() != QFileDevice::NoError) {
        fail(input.errorString());
    }
    QBuffer buffer(&bytes_);
    buffer.open(QIODevice::ReadOnly);
    // The name's suffix is tried first, so that only its plugin is loaded; the content decides
    // when the suffix is wrong.
    format_ = FormatOf(buffer, QFileInfo(name_).suffix().toLower().toLatin1());
    if (format_.isEmpty()) {
        buffer.seek(0);
        QImageReader byContent(&buffer);
        byContent.setDecideFormatFromContent(true);
        if (!byContent.canRead()) {
            fail(byContent.errorString());
        }
        format_ = byContent.format();
    }
    buffer.seek(0);
    QImageReader reader(&buffer, format_);
    if (format_ == "bmp" || format_ == "dib") {
        fail(QStringLiteral("a Windows bitmap must start with \"BM\""));
    }
    stored_ = reader.size();
    transposed_ = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (!stored_.isValid() || stored_.isEmpty()) {
        decode(); // a reader that cannot tell the size in advance
        return;
    }
    decodeSize_ = stored_;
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
    if (!image_.isNull()) {
        return image_.width();
    }
    return transposed_ ? decodeSize_.height() : decodeSize_.width();
}

int QtPictureSource::height() const {
    if (!image_.isNull()) {
        return image_.height();
    }
    return transposed_ ? decodeSize_.width() : decodeSize_.height();
}

void QtPictureSource::allowReducedSize(int minWidth, int minHeight) {
    if (!image_.isNull() || format_ != "jpeg") {
        return;
    }
    if (transposed_) {
        std::swap(minWidth, minHeight);
    }
    // libjpeg decodes at M/8 of the size; Qt asks it for exactly that scale, with no resampling of
    // its own, when the requested size is that fraction exactly.
    for (const int eighths : {1, 2, 4}) {
        const qint64 w = qint64{stored_.width()} * eighths;
        const qint64 h = qint64{stored_.height()} * eighths;
        if (w % 8 == 0 && h % 8 == 0 && w / 8 >= minWidth && h / 8 >= minHeight) {
            decodeSize_ = QSize(static_cast<int>(w / 8), static_cast<int>(h / 8));
            return;
        }
    }
}

void QtPictureSource::decode() {
    QBuffer buffer(&bytes_);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format_);
    reader.setAutoTransform(true);
    if (decodeSize_.isValid() && decodeSize_ != stored_) {
        reader.setScaledSize(decodeSize_);
    }
    // Checked at the size that is decoded: a photo too large to hold whole may still be read
    // reduced for Fit or Fill.
    if (decodeSize_.isValid() && qint64{decodeSize_.width()} * decodeSize_.height() > MaxPixels) {
        failTooLarge(decodeSize_);
    }
    if (format_ == "jpeg" && !JpegReachesItsEnd(bytes_)) {
        fail(QStringLiteral("the file ends before the picture does"));
    }
    QImageReader::setAllocationLimit(AllocationLimitMb);
    QImage image = reader.read();
    if (image.isNull()) {
        fail(reader.errorString());
    }
    if (qint64{image.width()} * image.height() > MaxPixels) {
        failTooLarge(image.size());
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        ThrowOutOfMemory();
    }
    bytes_ = QByteArray();
    image_ = std::move(image);
}

void QtPictureSource::readRows(std::span<const int> rows, const RowPiece& take) {
    if (image_.isNull()) {
        decode();
    }
    const bool blend = image_.format() == QImage::Format_ARGB32;
    std::array<std::uint32_t, PieceLength> piece{};
    for (const int y : rows) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = 0; x < image_.width(); x += PieceLength) {
            const int length = std::min(PieceLength, image_.width() - x);
            for (int i = 0; i < length; ++i) {
                const QRgb pixel = blend ? OverWhite(line[x + i]) : line[x + i];
                piece[static_cast<std::size_t>(i)] = pixel & 0xFFFFFFu;
            }
            take(y, x, std::span<const std::uint32_t>(piece.data(), static_cast<std::size_t>(length)));
        }
    }
}

} // namespace edgewise
