/*
 * Copies pictures pixel by pixel between Image32 and QImage, addressing both by x and y so that
 * neither side's row order matters here.
 */
#include "QImageConversion.h"

namespace edgewise {

QImage ToQImage(const Image32& image) {
    QImage picture(image.width(), image.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // The cast relies on Format_RGB32, which stores one QRgb per pixel.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = qRgb(image.red(x, y), image.green(x, y), image.blue(x, y));
        }
    }
    return picture;
}

Image32 ToImage32(const QImage& picture) {
    // Converting first lets the loop read indexed or 16-bit pictures as QRgb too.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    Image32 image(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            image.setPixel(x, y, static_cast<std::uint8_t>(qRed(line[x])),
                           static_cast<std::uint8_t>(qGreen(line[x])),
                           static_cast<std::uint8_t>(qBlue(line[x])));
        }
    }
    return image;
}

} // namespace edgewise
