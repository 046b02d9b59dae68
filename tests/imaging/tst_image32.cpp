/*
 * Checks how Image32 stores pixels, what its drawing calls do with empty and larger images, and
 * how it exchanges pictures with QImage. Small images with known colours are read back through the
 * raw bytes or the colour getters. Callers count y from the top while the bytes start with the
 * bottom row, so the storage test pins an exact offset. Each test builds its own images, so their
 * order does not matter.
 */
#include "imaging/Image32.h"
#include "imaging/QImageConversion.h"

#include <QTest>
#include <array>

using namespace edgewise;

class TestImage32 : public QObject {
    Q_OBJECT

private slots:
    void newImageIsWhiteWithRowsBottomUp();
    void drawAtOriginIgnoresEmptyImages();
    void stretchDrawShrinksByDroppingPixels();
    void convertsFromQImageTopRowFirst();
};

void TestImage32::newImageIsWhiteWithRowsBottomUp() {
    Image32 image(3, 2);
    for (std::size_t i = 0; i < image.bytes().size(); i += Image32::BytesPerPixel) {
        QCOMPARE(image.bytes()[i], 255);
        QCOMPARE(image.bytes()[i + 1], 255);
        QCOMPARE(image.bytes()[i + 2], 255);
    }
    // Pixel (1, 0) is in the top row, which is stored last: bytes 16..18, blue first.
    image.setPixel(1, 0, 10, 20, 30);
    // A row takes 3 x 4 = 12 bytes; the top row follows the bottom one, and x = 1 adds 4, giving
    // 16.
    QCOMPARE(image.bytes()[16], 30);
    QCOMPARE(image.bytes()[17], 20);
    QCOMPARE(image.bytes()[18], 10);
    QCOMPARE(image.red(1, 0), 10);
}

void TestImage32::drawAtOriginIgnoresEmptyImages() {
    Image32 image(2, 2);
    image.fill(1, 2, 3);
    const Image32 before = image;
    image.drawAtOrigin(Image32(0, 5));
    image.drawAtOrigin(Image32(5, 0));
    QVERIFY(image == before);
    // An empty target must also accept both drawing calls and still hold no bytes.
    Image32 empty(0, 3);
    empty.drawAtOrigin(image);
    empty.stretchDraw(image);
    QCOMPARE(empty.bytes().size(), std::size_t{0});
}

void TestImage32::stretchDrawShrinksByDroppingPixels() {
    Image32 picture(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Red records the source column and green the source row, so a result pixel tells
            // where it came from: halving 4 to 2 makes position 1 read position 2.
            picture.setPixel(x, y, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0);
        }
    }
    Image32 image(2, 2);
    image.stretchDraw(picture);
    QCOMPARE(image.red(1, 1), 2);
    QCOMPARE(image.green(1, 1), 2);
    QCOMPARE(image.red(1, 0), 2);
    QCOMPARE(image.green(0, 1), 2);
}

// Any QImage format comes in by its colours, top row first, alpha dropped; and goes back unchanged.
void TestImage32::convertsFromQImageTopRowFirst() {
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(1, 2, 3, 255));
    picture.setPixel(2, 0, qRgba(200, 100, 50, 255));
    // ARGB32 is not premultiplied, so an alpha of 40 must leave 7, 8, 9 as they are.
    picture.setPixel(0, 1, qRgba(7, 8, 9, 40));
    const Image32 image = ToImage32(picture);
    QCOMPARE(image.width(), 3);
    QCOMPARE(image.height(), 2);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE((std::array{image.red(2, 0), image.green(2, 0), image.blue(2, 0)}),
             (std::array<std::uint8_t, 3>{200, 100, 50}));
    QCOMPARE((std::array{image.red(0, 1), image.green(0, 1), image.blue(0, 1)}),
             (std::array<std::uint8_t, 3>{7, 8, 9}));
    QCOMPARE(image.red(1, 1), 1);
    QVERIFY(ToImage32(ToQImage(image)) == image);
}

QTEST_GUILESS_MAIN(TestImage32)
#include "tst_image32.moc"
