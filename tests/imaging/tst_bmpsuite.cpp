// Every file of the public BMP test suite: good files must load with the reference pixels, doubtful
// ones must load correctly or fail with one of our messages, bad ones must fail cleanly or decode
// without harm (the sanitizer build runs this too).

#include "BmpSuite.h"
#include "imaging/BitmapFile.h"

#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

using namespace edgewise;
using namespace edgewise::test;

namespace {

// 5- and 6-bit channels may be widened with more than one accepted rounding.
bool isSixteenBit(const QString& name) {
    static const QStringList names{"rgb16",        "rgb16bfdef",    "rgb16-565",
                                   "rgb16-565pal", "rgb16faketrns", "rgba16-5551"};
    return names.contains(name);
}

bool isOneOfOurMessages(const QString& message) {
    return message == "Bitmap image is not valid" || message == "Stream read error";
}

// The largest channel difference, or nullopt when the sizes differ.
std::optional<int> largestDifference(const Image32& picture, const QImage& reference) {
    if (picture.width() != reference.width() || picture.height() != reference.height()) {
        return std::nullopt;
    }
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb expected = reference.pixel(x, y);
            largest = std::max({largest, std::abs(picture.red(x, y) - qRed(expected)),
                                std::abs(picture.green(x, y) - qGreen(expected)),
                                std::abs(picture.blue(x, y) - qBlue(expected))});
        }
    }
    return largest;
}

} // namespace

class TestBmpSuite : public QObject {
    Q_OBJECT

private slots:
    void suiteFile_data();
    void suiteFile();
};

void TestBmpSuite::suiteFile_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reference");
    const QList<BmpSuiteFile> files = BmpSuiteFiles();
    if (files.isEmpty()) {
        QFAIL(qPrintable("No BMP suite files in " + BmpSuiteDir));
    }
    for (const auto& [folder, file] : files) {
        const QString reference = BmpSuiteDir + "/ref/" + file.completeBaseName() + ".png";
        QTest::newRow(qPrintable(folder + '/' + file.fileName()))
            << folder << file.filePath() << (QFileInfo::exists(reference) ? reference : QString());
    }
}

void TestBmpSuite::suiteFile() {
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(QString, reference);

    std::optional<Image32> picture;
    QString message;
    try {
        picture = ReadBitmapFile(path.toStdString());
    } catch (const std::runtime_error& error) {
        message = QString::fromUtf8(error.what());
    }
    qInfo("%s", qPrintable(picture ? QString("loaded %1 x %2").arg(picture->width()).arg(picture->height())
                                   : message));

    // Good files, and doubtful ones with a trusted reference, must load.
    if (folder == "g" || !reference.isEmpty()) {
        QVERIFY2(picture.has_value(), qPrintable(message));
    } else if (!picture) {
        QVERIFY2(isOneOfOurMessages(message), qPrintable(message));
    }
    if (picture && !reference.isEmpty()) {
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        const std::optional<int> difference = largestDifference(*picture, expected);
        QVERIFY2(difference.has_value(), "size differs from the reference");
        const int tolerance = isSixteenBit(QFileInfo(path).completeBaseName()) ? 2 : 0;
        QVERIFY2(*difference <= tolerance,
                 qPrintable(QString("channels differ by up to %1").arg(*difference)));
    }
}

QTEST_GUILESS_MAIN(TestBmpSuite)
#include "tst_bmpsuite.moc"
