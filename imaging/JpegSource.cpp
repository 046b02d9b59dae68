#include "JpegSource.h"

#include "JpegDecoder.h"
#include "JpegStructure.h"
#include "LoadingErrors.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

namespace edgewise {

namespace {

QString DisplayName(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(name.data()), static_cast<qsizetype>(name.size()));
}

// A rectangle of the picture as stored: columns [left, right), rows [top, bottom).
struct StoredRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The stored pixels behind the shown top-left columns x rows.
StoredRect StoredRectOf(Orientation orientation, int storedWidth, int storedHeight, int columns, int rows) {
    // Before the quarter turn the shown columns are stored rows from the bottom, the shown rows
    // stored columns from the left.
    StoredRect rect = orientation.quarterTurn ? StoredRect{0, storedHeight - columns, rows, storedHeight}
                                              : StoredRect{0, 0, columns, rows};
    if (orientation.mirror) {
        rect = {storedWidth - rect.right, rect.top, storedWidth - rect.left, rect.bottom};
    }
    if (orientation.flip) {
        rect = {rect.left, storedHeight - rect.bottom, rect.right, storedHeight - rect.top};
    }
    return rect;
}

// The decoded rows of one band of columns, each found by its stored row.
struct DecodedBand {
    int first = 0; // the band's first column
    int width = 0;
    std::vector<int> slotOfRow; // per stored row: its index in pixels, or -1
    std::vector<std::uint32_t> pixels;

    const std::uint32_t& at(StoredPixel pixel) const {
        const auto slot = static_cast<std::size_t>(slotOfRow[static_cast<std::size_t>(pixel.y)]);
        return pixels[slot * static_cast<std::size_t>(width) + static_cast<std::size_t>(pixel.x - first)];
    }
};

QString ReasonOf(const JpegDecodingError& error) {
    return error.dataRanOut() ? QString::fromLatin1(EndsEarlyReason) : QString::fromUtf8(error.what());
}

} // namespace

bool StartsAsJpeg(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::array<char, 2> start{};
    stream.read(start.data(), start.size());
    return stream.gcount() == 2 && start[0] == '\xFF' && start[1] == '\xD8';
}

JpegSource::JpegSource(const std::filesystem::path& file) : file_(file), name_(DisplayName(file)) {
    try {
        const JpegDecoder decoder(file);
        storedWidth_ = decoder.width();
        storedHeight_ = decoder.height();
        orientation_ = OrientationFromExif(decoder.exif());
    } catch (const JpegDecodingError& error) {
        fail(ReasonOf(error));
    }
}

void JpegSource::fail(const QString& reason) const {
    throw std::runtime_error(
        QStringLiteral("Cannot read the picture %1: %2").arg(name_, reason).toStdString());
}

int JpegSource::decodedWidth() const {
    return JpegDecoder::ScaledSide(storedWidth_, eighths_);
}

int JpegSource::decodedHeight() const {
    return JpegDecoder::ScaledSide(storedHeight_, eighths_);
}

int JpegSource::width() const {
    return orientation_.quarterTurn ? decodedHeight() : decodedWidth();
}

int JpegSource::height() const {
    return orientation_.quarterTurn ? decodedWidth() : decodedHeight();
}

void JpegSource::allowReducedSize(int minWidth, int minHeight) {
    if (orientation_.quarterTurn) {
        std::swap(minWidth, minHeight);
    }
    // The decoder's own scales, smallest first; each side rounds up, as the decoder rounds it.
    for (const int eighths : {1, 2, 4}) {
        if (JpegDecoder::ScaledSide(storedWidth_, eighths) >= minWidth &&
            JpegDecoder::ScaledSide(storedHeight_, eighths) >= minHeight) {
            eighths_ = eighths;
            return;
        }
    }
    eighths_ = 8;
}

void JpegSource::keepTopLeft(int columns, int rows) {
    keptColumns_ = std::clamp(columns, 0, width());
    keptRows_ = std::clamp(rows, 0, height());
}

// The declared size and what the decoder will hold for it, and the file's end, before decoding:
// a read that stops at the rows it needs never reaches a cut-off end itself.
void JpegSource::checkBeforeDecoding() const {
    const std::int64_t decodedPixels = std::int64_t{decodedWidth()} * decodedHeight();
    if (decodedPixels > MaxPixels) {
        fail(QStringLiteral("the picture is too large (%1 × %2 pixels; at most %3 pixels are read)")
                 .arg(decodedWidth())
                 .arg(decodedHeight())
                 .arg(MaxPixels));
    }
    QFile device(name_);
    if (!device.open(QIODevice::ReadOnly)) {
        ThrowCannotOpen(file_);
    }
    const JpegLayout layout = ReadJpegLayout(device);
    if (layout.keepsWholeCoefficients && (std::int64_t{layout.width} * layout.height > MaxPixels ||
                                          layout.coefficientBytes > MaxCoefficientBytes)) {
        fail(QStringLiteral("the picture is too large (%1 × %2 pixels; at most %3 pixels are read)")
                 .arg(layout.width)
                 .arg(layout.height)
                 .arg(MaxPixels));
    }
    if (!layout.reachesItsEnd) {
        fail(QString::fromLatin1(EndsEarlyReason));
    }
}

void JpegSource::readRows(std::span<const int> rows, const RowPiece& take) {
    if (rows.empty()) {
        return;
    }
    checkBeforeDecoding();
    const int columns = keptColumns_ >= 0 ? keptColumns_ : width();
    const int decodedW = decodedWidth();
    const int decodedH = decodedHeight();
    const StoredRect kept =
        StoredRectOf(orientation_, decodedW, decodedH, columns, keptRows_ >= 0 ? keptRows_ : height());
    if (kept.right <= kept.left || kept.bottom <= kept.top) {
        return;
    }
    // The stored rows to decode: with a quarter turn every shown row takes one pixel of each.
    std::vector<int> storedRows;
    if (orientation_.quarterTurn) {
        for (int y = kept.top; y < kept.bottom; ++y) {
            storedRows.push_back(y);
        }
    } else {
        for (const int y : rows) {
            storedRows.push_back(orientation_.flip ? decodedH - 1 - y : y);
        }
        std::sort(storedRows.begin(), storedRows.end());
        storedRows.erase(std::unique(storedRows.begin(), storedRows.end()), storedRows.end());
    }

    DecodedBand band;
    try {
        JpegDecoder decoder(file_);
        if (decoder.width() != storedWidth_ || decoder.height() != storedHeight_) {
            fail(QStringLiteral("the decoded picture is %1 × %2 pixels, not the %3 × %4 its header gives")
                     .arg(decoder.width())
                     .arg(decoder.height())
                     .arg(storedWidth_)
                     .arg(storedHeight_));
        }
        // One more column on each side: the decoder interpolates colour from the neighbours of a
        // band's edge pixels only when they lie inside the band, as they do in the whole picture.
        const int left = std::max(kept.left - 1, 0);
        decoder.start(eighths_, left, std::min(kept.right + 1, decodedW) - left);
        band.first = decoder.columnFirst();
        band.width = decoder.columnCount();
        band.slotOfRow.assign(static_cast<std::size_t>(decodedH), -1);
        band.pixels.resize(storedRows.size() * static_cast<std::size_t>(band.width));
        for (std::size_t i = 0; i < storedRows.size(); ++i) {
            const int y = storedRows[i];
            decoder.skipRows(y - decoder.rowsRead());
            decoder.readRow(
                std::span(band.pixels)
                    .subspan(i * static_cast<std::size_t>(band.width), static_cast<std::size_t>(band.width)));
            band.slotOfRow[static_cast<std::size_t>(y)] = static_cast<int>(i);
        }
        if (decoder.dataRanOut()) {
            fail(QString::fromLatin1(EndsEarlyReason));
        }
    } catch (const JpegDecodingError& error) {
        fail(ReasonOf(error));
    }

    // As stored or flipped only: each shown row is a stored row, handed over as it is.
    if (!orientation_.quarterTurn && !orientation_.mirror) {
        for (const int y : rows) {
            const std::uint32_t* row = &band.at({band.first, orientation_.flip ? decodedH - 1 - y : y});
            for (int x = 0; x < columns; x += PieceLength) {
                const int length = std::min(PieceLength, columns - x);
                take(y, x,
                     std::span<const std::uint32_t>(row + x - band.first, static_cast<std::size_t>(length)));
            }
        }
        return;
    }
    std::array<std::uint32_t, PieceLength> piece{};
    for (const int y : rows) {
        for (int x = 0; x < columns; x += PieceLength) {
            const int length = std::min(PieceLength, columns - x);
            for (int i = 0; i < length; ++i) {
                piece[static_cast<std::size_t>(i)] =
                    band.at(StoredPixelOf(orientation_, decodedW, decodedH, x + i, y));
            }
            take(y, x, std::span<const std::uint32_t>(piece.data(), static_cast<std::size_t>(length)));
        }
    }
}

} // namespace edgewise
