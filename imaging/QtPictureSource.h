#pragma once

#include "PictureSource.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSize>
#include <filesystem>

namespace edgewise {

// A picture in any format Qt's image readers know other than the Windows bitmap and the JPEG
// (PNG, GIF, WebP, TIFF, ...), decoded at once, since a header's size can differ from the decoded
// picture's (a GIF's screen and its frame), and the size a placement plans from must be the decoded
// one. The orientation a file records is applied, transparent pixels are laid over white, and a GIF
// gives its first frame.
//
// Every failure throws std::runtime_error "Cannot read the picture <file>: <reason>", with the
// reader's own reason where it gives one.
class QtPictureSource : public PictureSource {
public:
    // Larger pictures are refused before anything is decoded: 256 MB as 32-bit pixels.
    static constexpr qint64 MaxPixels = qint64{1} << 26;

    explicit QtPictureSource(const std::filesystem::path& file);

    int width() const override;
    int height() const override;
    void readRows(std::span<const int> rows, const RowPiece& take) override;

private:
    [[noreturn]] void fail(const QString& reason) const;
    [[noreturn]] void failTooLarge(QSize size) const;
    void decode();

    QString name_;
    QFile file_; // open until the picture is decoded
    QByteArray format_;
    QSize stored_;    // as the file stores it, before its orientation is applied
    QImage image_;    // decoded, oriented, 32 bits per pixel
    int paper_ = 255; // the grey its transparent parts are laid on
};

} // namespace edgewise
