// Bitmap files whose run-length encoding skips pixels: the skipped pixels get palette entry 0,
// the same on every reading, instead of whatever memory the decoder's picture held.
#include "imaging/BitmapFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace edgewise;

class TestBitmapFaults : public QObject {
    Q_OBJECT

private slots:
    void skippedRunLengthPixelsTakePaletteEntryZero() {
        // The kept fuzz input: a 6 x 3 RLE8 picture, palette red, green, blue. Bottom row: two green
        // pixels, then a delta two right and one up; the middle row gets two blue pixels at x 4 and
        // 5; then the end of the picture. Every other pixel is skipped.
        const std::filesystem::path file = std::filesystem::path(EDGEWISE_SOURCE_DIR) /
                                           "fuzz/regressions/bitmap/rle8-delta-skips-pixels.bmp";
        const Image32 picture = ReadBitmapFile(file);
        QCOMPARE(picture.width(), 6);
        QCOMPARE(picture.height(), 3);
        QVERIFY(ReadBitmapFile(file) == picture);
        const auto colour = [&](int x, int y) {
            return QList<int>{picture.red(x, y), picture.green(x, y), picture.blue(x, y)};
        };
        const QList<int> red{255, 0, 0};
        const QList<int> green{0, 255, 0};
        const QList<int> blue{0, 0, 255};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 6; ++x) {
                QList<int> expected = red;
                if (y == 2 && x < 2) {
                    expected = green;
                } else if (y == 1 && x >= 4) {
                    expected = blue;
                }
                QCOMPARE(colour(x, y), expected);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestBitmapFaults)
#include "tst_bitmapfaults.moc"
