#pragma once

#include "JpegStructure.h"
#include "PictureSource.h"
#include "ReducibleSource.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSize>
#include <filesystem>

namespace edgewise {

// A picture in any format Qt's image readers know other than the Windows bitmap (PNG, JPEG, GIF,
// WebP, TIFF, ...), read from the file as it is decoded, never held whole. The orientation a JPEG
// records is applied, transparent pixels are laid over white, and a GIF gives its first frame. A
// JPEG is decoded when its rows are first read, so that one that only Fit or Fill reads is decoded
// natively at a reduced size when that loses nothing the averaging keeps; every other format is
// decoded at once, since a header's size can differ from the decoded picture's (a GIF's screen and
// its frame), and the size a placement plans from must be the decoded one.
//
// Every failure throws std::runtime_error "Cannot read the picture <file>: <reason>", with the
// reader's own reason where it gives one.
class QtPictureSource : public PictureSource, public ReducibleSource {
public:
    // Larger pictures are refused before anything is decoded: 256 MB as 32-bit pixels. A JPEG that
    // Fit or Fill may read reduced counts at its reduced size, unless its decoder keeps the whole
    // picture's coefficients (a progressive JPEG): then its whole size counts, and those
    // coefficients may take at most MaxCoefficientBytes.
    static constexpr qint64 MaxPixels = qint64{1} << 26;
    static constexpr qint64 MaxCoefficientBytes = MaxPixels * 8;

    explicit QtPictureSource(const std::filesystem::path& file);

    int width() const override;
    int height() const override;
    void allowReducedSize(int minWidth, int minHeight) override;
    void readRows(std::span<const int> rows, const RowPiece& take) override;

private:
    [[noreturn]] void fail(const QString& reason) const;
    [[noreturn]] void failTooLarge(QSize size) const;
    void checkJpegBeforeDecoding();
    void decode();

    QString name_;
    QFile file_; // open until the picture is decoded
    QByteArray format_;
    QSize stored_;     // as the file stores it, before its orientation is applied
    QSize decodeSize_; // likewise; smaller than stored_ when reduced
    bool transposed_ = false;
    QImage image_;    // decoded, oriented, 32 bits per pixel
    int paper_ = 255; // the grey its transparent parts are laid on
};

} // namespace edgewise
