#pragma once

// JPEG files written with libjpeg for the tests, with the sampling, scan order and colour space
// chosen, and an Exif orientation entry where asked.

#include <QByteArray>
#include <QImage>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace edgewise::test {

enum class JpegKind { Sampled420, Sampled422, Full444, Progressive420, Grey, Cmyk };

struct JpegOptions {
    JpegKind kind = JpegKind::Sampled420;
    int quality = 90;
};

// The bytes of an Exif segment (marker, length, "Exif\0\0", a big-endian TIFF directory) holding
// one orientation entry of the given type and value.
inline QByteArray ExifOrientationSegment(int value, int type = 3) {
    const char segment[] = {'\xFF', '\xE1',
                            0,      34,
                            'E',    'x',
                            'i',    'f',
                            0,      0, //
                            'M',    'M',
                            0,      42,
                            0,      0,
                            0,      8, //
                            0,      1, //
                            0x01,   0x12,
                            0,      static_cast<char>(type),
                            0,      0,
                            0,      1,
                            0,      static_cast<char>(value), //
                            0,      0,
                            0,      0,
                            0,      0};
    return QByteArray(segment, sizeof segment);
}

// The picture as a JPEG file's bytes; picture is any format, written as RGB (grey: its green).
inline QByteArray EncodeJpeg(const QImage& picture, JpegOptions options = {}) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    const bool grey = options.kind == JpegKind::Grey;
    const bool cmyk = options.kind == JpegKind::Cmyk;
    info.input_components = grey ? 1 : cmyk ? 4 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.quality, TRUE);
    if (!grey && !cmyk) {
        const int across = options.kind == JpegKind::Full444 ? 1 : 2;
        const int down =
            options.kind == JpegKind::Sampled420 || options.kind == JpegKind::Progressive420 ? 2 : 1;
        info.comp_info[0].h_samp_factor = across;
        info.comp_info[0].v_samp_factor = down;
    }
    if (options.kind == JpegKind::Progressive420) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(rgb.width()) * 4);
    while (info.next_scanline < info.image_height) {
        const uchar* in = rgb.constScanLine(static_cast<int>(info.next_scanline));
        for (int x = 0; x < rgb.width(); ++x) {
            const uchar* pixel = in + 3 * x;
            if (grey) {
                row[static_cast<std::size_t>(x)] = pixel[1];
            } else if (cmyk) { // inverted inks, as Adobe's files store them
                unsigned char* ink = row.data() + 4 * x;
                ink[0] = pixel[0], ink[1] = pixel[1], ink[2] = pixel[2];
                ink[3] =
                    static_cast<unsigned char>(255 - (x * 7 + 3 * static_cast<int>(info.next_scanline)) % 96);
            } else {
                std::copy(pixel, pixel + 3, row.data() + 3 * x);
            }
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

// The JPEG with an Exif segment put right after its start marker.
inline QByteArray WithExif(QByteArray jpeg, const QByteArray& segment) {
    jpeg.insert(2, segment);
    return jpeg;
}

} // namespace edgewise::test
