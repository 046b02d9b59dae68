/*
 * Makes an outline and a small picture from one drawn PNG and checks the resulting files byte for
 * byte, in memory and on disk. The single call is held against the separate steps and against what
 * an add to a game folder writes. The other tests cover runs that end early: a stop, a picture
 * that cannot be read, and a target name that is blocked. Each test works only below the temporary
 * folder that init() sets up.
 */
#include "pair/MakePair.h"
#include "pair/PairFiles.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace edgewise;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, not an error, so a comparison means
// something only if the expected bytes are known not to be empty.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Folders are listed as well as files, by their paths relative to dir with forward slashes.
// Contents are not looked at.
std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        names.insert(fs::relative(entry.path(), dir).generic_string());
    }
    return names;
}

OutlineSettings BuiltIn() {
    OutlineSettings settings;
    InitDefaultSettings(settings);
    return settings;
}

} // namespace

class MakePairTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. Assigning the new folder
    // deletes the previous one with its files.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>(); // a fresh folder for every row
        QVERIFY(dir_->isValid());
        root_ = fs::path(dir_->path().toStdString());
        // A picture larger than the page, so that the way of loading matters.
        QImage image(420, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 4));
        painter.setBrush(QColor(200, 40, 40));
        painter.drawEllipse(40, 30, 200, 160);
        painter.setBrush(QColor(40, 90, 200));
        // The rectangle starts at x 230 and the ellipse ends at x 240, so the two shapes overlap.
        painter.drawRect(230, 120, 150, 140);
        painter.end();
        picture_ = root_ / "picture.png";
        QVERIFY(image.save(QString::fromStdString(picture_.string())));
    }

    // The window takes the steps one at a time, as the user asks for them; the one call gives the same
    // files, and they are the bytes an add to the game writes.
    void oneCallAndTheWindowsStepsGiveTheSamePair_data() {
        QTest::addColumn<int>("loading");
        for (int loading : {0, 1, 2, 3}) {
            QTest::addRow("loading %d", loading) << loading;
        }
    }
    void oneCallAndTheWindowsStepsGiveTheSamePair() {
        QFETCH(int, loading);
        OutlineSettings settings = BuiltIn();
        settings.Loading = loading;
        const MadePair made = MakePair(picture_, settings, RunToTheEnd());
        QCOMPARE(made.Outcome, RunOutcome::Completed);
        // Guards the byte comparisons below, which two empty results would also pass.
        QVERIFY(!made.Files.Outline.empty() && !made.Files.Small.empty());

        WorkingImages images;
        const auto picture = PlacePicture(picture_, loading, images.SourceImage);
        // 420 is the width drawn in init(), so the reported size is the picture's own, not the
        // page's.
        QCOMPARE(picture->size().width, 420);
        // Starts as false so that the check after the run shows that the run itself set it.
        bool resultReady = false;
        QCOMPARE(MakePairImages(images, settings, RunToTheEnd(), resultReady), RunOutcome::Completed);
        QVERIFY(resultReady);
        QVERIFY(images.ResultImage == made.Images.ResultImage);

        const fs::path game = root_ / "game";
        fs::create_directories(game / "images");
        // The count before the add becomes the new picture's number: with 3, the files are looked
        // up as number 3.
        std::int32_t count = 3;
        AddPictureToGame(game, images.ResultImage, images.ThumbImage, count, resultReady);
        QCOMPARE(ReadBytes(OutlinePicturePath(game, 3)), made.Files.Outline);
        QCOMPARE(ReadBytes(SmallPicturePath(game, 3)), made.Files.Small);
    }

    void aStoppedRunGivesNoFiles() {
        PipelineHooks hooks = RunToTheEnd();
        // Asks for a stop at the first time the run checks.
        hooks.shouldStop = [] { return true; };
        const MadePair made = MakePair(picture_, BuiltIn(), hooks);
        QCOMPARE(made.Outcome, RunOutcome::Stopped);
        QVERIFY(made.Files.Outline.empty() && made.Files.Small.empty());
        // A newly made WorkingImages is the measure: no half-made result may remain.
        QVERIFY(made.Images.ResultImage == WorkingImages().ResultImage);
    }

    void aPictureThatCannotBeReadThrowsAndLeavesThePage() {
        Image32 page(PictureWidth, PictureHeight);
        // One marked pixel makes a page that was cleared or replaced differ from the copy.
        page.setPixel(3, 4, 1, 2, 3);
        const Image32 before = page;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, PlacePicture(root_ / "missing.png", 0, page));
        QVERIFY(page == before);
    }

    // Either every file of the call is in place or none is; nothing is left under a temporary name.
    void writingIntoAFolderIsAllOrNone_data() {
        QTest::addColumn<QString>("blocked"); // a non-empty folder where this file is to go; empty: none
        QTest::addRow("all in place") << QString();
        QTest::addRow("small picture") << "out/s_img007.gif";
        QTest::addRow("extra file") << "extra/source.bmp";
    }
    void writingIntoAFolderIsAllOrNone() {
        QFETCH(QString, blocked);
        const MadePair made = MakePair(picture_, BuiltIn(), RunToTheEnd());
        fs::create_directories(root_ / "out");
        fs::create_directories(root_ / "extra");
        if (!blocked.isEmpty()) {
            // The inner folder keeps the blocked name from being an empty folder, which a plain
            // remove could clear away.
            fs::create_directories(root_ / blocked.toStdString() / "inside");
        }
        const std::vector<std::uint8_t> source{'B', 'M', 1, 2, 3};
        const std::vector<PendingFile> extra{{root_ / "extra" / "source.bmp", source}};
        // Taken after the blocking folder is made, so that it belongs to the expected state.
        const std::set<std::string> before = Listing(root_);

        if (blocked.isEmpty()) {
            WritePairFiles(made.Files, root_ / "out", 7, extra);
            QCOMPARE(ReadBytes(root_ / "out" / "l_img007.gif"), made.Files.Outline);
            QCOMPARE(ReadBytes(root_ / "out" / "s_img007.gif"), made.Files.Small);
            QCOMPARE(ReadBytes(root_ / "extra" / "source.bmp"), source);
            return;
        }
        try {
            WritePairFiles(made.Files, root_ / "out", 7, extra);
            QFAIL("a blocked name was written over");
        } catch (const std::runtime_error& error) {
            // The message must name the final path, with the platform's separators, not a
            // temporary one.
            QCOMPARE(
                QString(error.what()),
                QString("Cannot create file %1")
                    .arg(QString::fromStdString((root_ / blocked.toStdString()).make_preferred().string())));
        }
        // With "extra/source.bmp" blocked, for example, neither l_img007.gif nor s_img007.gif may
        // remain in "out".
        QCOMPARE(Listing(root_), before);
    }

private:
    // Owns the folder on disk; root_ and picture_ are only paths into it and are valid until it is
    // replaced.
    std::unique_ptr<QTemporaryDir> dir_;
    fs::path root_;
    fs::path picture_;
};

QTEST_MAIN(MakePairTest)
#include "tst_makepair.moc"
