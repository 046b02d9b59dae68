#pragma once

#include "JpegOrientation.h"
#include "PictureSource.h"
#include "ReducibleSource.h"

#include <QString>
#include <cstdint>
#include <filesystem>

namespace edgewise {

// A JPEG read with libjpeg when its rows are first asked for, decoding no more than it hands over:
// at 1/2, 1/4 or 1/8 of its size when Fit or Fill allows it, only the columns Cut keeps, and only
// the rows asked for (the rest skipped). The orientation its Exif segment records is applied.
//
// Every failure throws std::runtime_error "Cannot read the picture <file>: <reason>", with the
// decoder's own reason where it gives one.
class JpegSource : public PictureSource, public ReducibleSource {
public:
    // Larger pictures are refused before anything is decoded: 256 MB as 32-bit pixels, counted at
    // the size that is decoded. A JPEG whose decoder keeps the whole picture's coefficients (a
    // progressive one) counts at its whole size, and its coefficients may take at most
    // MaxCoefficientBytes.
    static constexpr std::int64_t MaxPixels = std::int64_t{1} << 26;
    static constexpr std::int64_t MaxCoefficientBytes = MaxPixels * 8;

    // Reads the headers only.
    explicit JpegSource(const std::filesystem::path& file);

    int width() const override;
    int height() const override;
    void allowReducedSize(int minWidth, int minHeight) override;
    void keepTopLeft(int columns, int rows) override;
    void readRows(std::span<const int> rows, const RowPiece& take) override;

    // The sides as decoded, in the file's own orientation.
    int decodedWidth() const;
    int decodedHeight() const;

private:
    [[noreturn]] void fail(const QString& reason) const;
    void checkBeforeDecoding() const;

    std::filesystem::path file_;
    QString name_;
    int storedWidth_ = 0;
    int storedHeight_ = 0;
    Orientation orientation_;
    int eighths_ = 8;
    int keptColumns_ = -1; // as shown; -1: all
    int keptRows_ = -1;
};

// Whether the file's first bytes are a JPEG's start marker.
bool StartsAsJpeg(const std::filesystem::path& file);

} // namespace edgewise
