// Faults met through the main window: a picture that is gone or cannot be read by the time it is
// read, a picture announcing 65,535 x 65,535 pixels, a game folder that cannot take the pair, a
// settings file in a broken format and a settings store that cannot be written. In each case the
// message is shown, the program keeps running, nothing that was there is lost, and the same step
// succeeds once the fault is gone.
#include "app/AppFixture.h"
#include "app/OutForm.h"
#include "app/ProgramDriving.h"
#include "app/ProgramTestParts.h"
#include "game/GameFolder.h"
#include "gif/GifTestSupport.h"
#include "settings/OutlineSettings.h"
#include "tests/ui/TestInteraction.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QtEndian>
#include <filesystem>
#include <memory>

using namespace edgewise;
using namespace edgewise::test;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file. The callers that
// compare contents expect non-empty bytes, so a missing file fails their check.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A bitmap file whose headers announce 65,535 x 65,535 pixels, followed by a few bytes of data.
QByteArray HugeBitmap(bool coreHeader, int bitsPerPixel, int compression) {
    // The file header takes 14 bytes and the picture header 12 or 40, hence 26 or 54. Everything
    // starts as zero, so fields not set below stay zero.
    QByteArray bytes(coreHeader ? 26 : 54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, bytes.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, bytes.data() + at); };
    // Only depths up to 8 bits have a palette, with 3 bytes an entry after a core header and 4
    // otherwise. At 8 bits that is 256 x 3 = 768 or 256 x 4 = 1024 bytes; at 24 or 32 bits it is
    // 0.
    const int palette = bitsPerPixel <= 8 ? (1 << bitsPerPixel) * (coreHeader ? 3 : 4) : 0;
    // This is the offset of the pixel data, and it must be worked out while bytes holds the
    // headers alone. For the 40-byte header at 8 bits it is 54 + 1024 = 1078.
    put32(10, static_cast<quint32>(bytes.size() + palette));
    if (coreHeader) {
        put32(14, 12);
        // The core header stores width and height as 16-bit fields, so 65,535 is the largest size
        // it can announce. The longer header has 32-bit fields, which moves the later offsets.
        put16(18, 65535);
        put16(20, 65535);
        put16(22, 1);
        put16(24, static_cast<quint16>(bitsPerPixel));
    } else {
        put32(14, 40);
        put32(18, 65535);
        put32(22, 65535);
        put16(26, 1);
        put16(28, static_cast<quint16>(bitsPerPixel));
        put32(30, static_cast<quint32>(compression));
    }
    // The palette is complete, but only 64 bytes of pixel data follow. At 24 bits one row alone
    // would need 65,535 x 3 = 196,605 bytes, padded to 196,608, so a reader runs out of data in
    // the first row.
    bytes.append(QByteArray(palette + 64, '\x11'));
    return bytes;
}

} // namespace

// init() prepares the folder, settings and interaction but no window. Each test calls
// startProgram() itself, so it can damage the settings file before the start-up read or the game
// folder after the start-up count. The helpers that use the menus or the state need the window, so
// they come after startProgram().
class TestWindowFaults : public QObject, public ProgramTestParts {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();
    void failedAddKeepsTheResult_data();
    void failedAddKeepsTheResult();
    void pairAddedMeanwhileIsKeptAndTold();
    void brokenSettingsFileIsShownAndKept();
    void unwritableSettingsKeepTheOptionsOpen();

private:
    void startProgram() { form_ = StartProgram(game_->path(), *interaction_); }
    QAction* fileItem(const char* name) const { return FileItem(*form_, name); }
    void load(const QString& file) { LoadThroughMenu(*form_, *interaction_, file); }
    void makeResult() {
        load(game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
        form_->findChild<QPushButton*>("Button1")->click();
        QVERIFY(form_->state().ResultReady);
    }
    // The picture file at path is a complete GIF of the given size.
    static bool IsCompleteGif(const QString& path, int width, int height) {
        const QByteArray bytes = ReadAll(path);
        // The check uses giflib, a decoder separate from the program's own GIF code, so a mistake
        // shared by the program's writer and reader would not hide here. The span only views
        // bytes, which must outlive the call.
        const DecodedGif decoded =
            DecodeWithGiflib(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())));
        return decoded.ok && decoded.width == width && decoded.height == height;
    }
};

void TestWindowFaults::init() {
    QVERIFY(makeProgramParts());
}

void TestWindowFaults::cleanup() {
    dropProgramParts();
}

void TestWindowFaults::failedLoadChangesNothing_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message"); // %1: the chosen file
    QTest::newRow("removed after the dialog") << "removed"
                                              << "Cannot open file %1";
    QTest::newRow("a folder of that name") << "folder"
                                           << "Cannot open file %1";
    for (const auto& [name, core, bits, compression] :
         {std::tuple{"65535 x 65535, 24 bits", false, 24, 0}, std::tuple{"65535 x 65535, 1 bit", false, 1, 0},
          std::tuple{"65535 x 65535, RLE8", false, 8, 1}, std::tuple{"65535 x 65535, RLE4", false, 4, 2},
          std::tuple{"65535 x 65535, 32 bits", false, 32, 0},
          std::tuple{"65535 x 65535, core header", true, 8, 0}}) {
        // The header choices travel inside the fault text, since the test has one column for them.
        // The core header row becomes "huge 1 8 0": core header, 8 bits, compression 0. The test
        // splits it at the spaces again.
        QTest::newRow(name) << QStringLiteral("huge %1 %2 %3").arg(core).arg(bits).arg(compression)
                            << "Stream read error";
    }
}

void TestWindowFaults::failedLoadChangesNothing() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    startProgram();
    const QString first = game_->writePicture("first.bmp", {355, 265}, QColor(200, 40, 40));
    load(first);
    QVERIFY(form_->state().SourceLoaded);
    // A copy of the loaded picture, against which both the failed load and the later good one are
    // measured.
    const Image32 before = form_->state().Images.SourceImage;

    const QString chosen = game_->path("chosen.bmp");
    if (fault == "removed") {
        // The dialog saw the file; it is gone when the program reads it.
        interaction_->onChooseOpenFile = [&](const OpenFileRequest&) {
            game_->writePicture("chosen.bmp", {100, 100}, QColor(10, 200, 10));
            QFile::remove(chosen);
            return std::optional<QString>(chosen);
        };
        fileItem("Load1")->trigger();
        // The callback would delete the chosen file again, so it is cleared and the later load is
        // left to the queued answer.
        interaction_->onChooseOpenFile = nullptr;
    } else if (fault == "folder") {
        QVERIFY(QDir().mkdir(chosen));
        load(chosen);
        // The folder has to go before the retry, which writes a picture file at this same path.
        QVERIFY(QDir().rmdir(chosen));
    } else {
        const QStringList parts = fault.split(' ');
        QVERIFY(WriteFile(chosen, HugeBitmap(parts[1] == "1", parts[2].toInt(), parts[3].toInt())));
        load(chosen);
    }

    // The whole list is compared, so a second message would fail as well. arg() is called only for
    // texts with a %1, because Qt warns when there is no place to fill.
    QCOMPARE(interaction_->exceptions, QStringList{message.contains("%1") ? message.arg(chosen) : message});
    QVERIFY(form_->state().SourceLoaded);
    QVERIFY(form_->state().Images.SourceImage == before);
    QVERIFY(form_->isVisible());

    // With a readable picture in its place the same step works.
    game_->writePicture("chosen.bmp", {355, 265}, QColor(10, 200, 10));
    load(chosen);
    // The list keeps growing over the test, so a size still at 1 means the second load raised
    // nothing new.
    QCOMPARE(interaction_->exceptions.size(), 1);
    // The new picture is green and the first was red, so a difference shows that the load really
    // replaced the source.
    QVERIFY(!(form_->state().Images.SourceImage == before));
}

void TestWindowFaults::failedAddKeepsTheResult_data() {
    QTest::addColumn<QString>("blocked"); // what cannot be created
    QTest::addColumn<QString>("failingFile");
    // The outline is the first file of the pair to be created, so it is the one named when the
    // whole folder is missing.
    QTest::newRow("images folder missing") << "images"
                                           << "images/l_img003.gif";
    QTest::newRow("a folder in the outline's place") << "images/l_img003.gif"
                                                     << "images/l_img003.gif";
    // Here the outline can be created and the failure comes at the second file, so this row checks
    // that the finished outline is taken back.
    QTest::newRow("a folder in the small picture's place") << "images/s_img003.gif"
                                                           << "images/s_img003.gif";
}

void TestWindowFaults::failedAddKeepsTheResult() {
    QFETCH(QString, blocked);
    QFETCH(QString, failingFile);
    startProgram();
    // The pairs in the fixture are numbered from 000, so a count of 3 makes 003 the next number,
    // which the paths below rely on.
    QCOMPARE(form_->state().PictureCount, 3);
    makeResult();
    const Image32 result = form_->state().Images.ResultImage;
    const QString outline = game_->path("images/l_img003.gif");
    const QString small = game_->path("images/s_img003.gif");
    const QString images = game_->path("images");
    if (blocked == "images") {
        // The folder is moved, not deleted, so that the existing pairs are back for the retry.
        QVERIFY(QDir().rename(images, game_->path("images.away")));
    } else {
        // A folder with the picture's name stops a file from being created there, whatever the
        // user's permissions.
        QVERIFY(QDir().mkpath(game_->path(blocked)));
    }

    fileItem("AddtoDabbly1")->trigger();
    // The message names the file by its absolute path with the platform's separators, so the
    // expected text is built the same way.
    const QString expected = QString::fromStdString(
        std::filesystem::absolute(std::filesystem::path(game_->path(failingFile).toStdString()))
            .make_preferred()
            .string());
    QCOMPARE(interaction_->exceptions, QStringList{"Cannot create file " + expected});
    QVERIFY(form_->isVisible());
    QVERIFY(form_->state().ResultReady);
    QCOMPARE(form_->state().PictureCount, 3);
    // The item must stay usable, because the same result is added again below once the obstacle is
    // gone.
    QVERIFY(fileItem("AddtoDabbly1")->isEnabled());
    QVERIFY(form_->state().Images.ResultImage == result);
    // Nothing empty or partial under a game name, and no half of the pair either.
    if (blocked != "images/l_img003.gif") {
        // Skipped in the row where the test itself put a folder at this path, which would count as
        // existing.
        QVERIFY(!QFileInfo::exists(outline));
    }
    // isFile() is used instead of exists() because in the small picture's row the test's own
    // folder stands here.
    QVERIFY(!QFileInfo(small).isFile());
    // Temporary files must not be left behind either. While the images folder is moved away this
    // list is simply empty.
    const QStringList leftovers = QDir(images).entryList({"*.tmp"}, QDir::AllEntries | QDir::System);
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(' ')));

    if (blocked == "images") {
        QVERIFY(QDir().rename(game_->path("images.away"), images));
    } else {
        QVERIFY(QDir(game_->path(blocked)).removeRecursively());
    }
    fileItem("AddtoDabbly1")->trigger();
    QCOMPARE(interaction_->exceptions.size(), 1);
    // The failed attempt used up no number: the count goes from 3 to 4 and the files checked below
    // are still 003.
    QCOMPARE(form_->state().PictureCount, 4);
    QVERIFY(!form_->state().ResultReady);
    QVERIFY(IsCompleteGif(outline, 355, 265));
    QVERIFY(IsCompleteGif(small, 72, 51));
}

// Another program completed pair 003 after the start-up count: the add goes to 004, pair 003 stays as
// that program wrote it, and the status line says so.
void TestWindowFaults::pairAddedMeanwhileIsKeptAndTold() {
    startProgram();
    QCOMPARE(form_->state().PictureCount, 3);
    makeResult();
    const QByteArray theirs = "another program's picture";
    // Written after the start-up count, so the program still believes 003 is free. Each QFile
    // closes at the end of its turn, so the bytes are on file before the add.
    for (const char* name : {"images/l_img003.gif", "images/s_img003.gif"}) {
        QFile file(game_->path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(theirs);
    }
    fileItem("AddtoDabbly1")->trigger();
    QCOMPARE(interaction_->exceptions, QStringList{});
    // The count grows by two, from 3 to 5: one for the other program's pair 003 and one for the
    // pair added here as 004.
    QCOMPARE(form_->state().PictureCount, 5);
    QCOMPARE(ReadAll(game_->path("images/l_img003.gif")), theirs);
    QCOMPARE(ReadAll(game_->path("images/s_img003.gif")), theirs);
    QVERIFY(IsCompleteGif(game_->path("images/l_img004.gif"), 355, 265));
    QVERIFY(IsCompleteGif(game_->path("images/s_img004.gif"), 72, 51));
    QCOMPARE(form_->statusText(), QString("Added picture 4 as images/l_img004.gif and s_img004.gif "
                                          "(another program added pictures; this one is number 4)"));
}

void TestWindowFaults::brokenSettingsFileIsShownAndKept() {
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Edgewise").fileName();
    // The length is given because the text contains a zero byte, where a plain C string would end.
    // The 38 bytes reach to the x after it.
    const QByteArray broken("[Main]\nVersion=1.0\n[Filter]\nScale=5\n\0x\n", 38);
    // The broken file must be in place before startProgram(), since the settings are read at
    // start-up.
    QVERIFY(WriteFile(file, broken));
    startProgram();
    QCOMPARE(interaction_->exceptions,
             QStringList{QStringLiteral("The settings file '%1' is not in a valid format")
                             .arg(QDir::toNativeSeparators(file))});
    OutlineSettings defaults;
    InitDefaultSettings(defaults);
    // All settings are compared, so readable lines ahead of the broken one must not lead to a
    // partly loaded set.
    QCOMPARE(form_->state().Settings, defaults);
    makeResult(); // the program runs on the built-in values
    // Compared only after the program has started and made a result, so a write at either point
    // would show.
    QCOMPARE(ReadAll(file), broken);
}

void TestWindowFaults::unwritableSettingsKeepTheOptionsOpen() {
    startProgram();
    // A folder where the settings file should be: as root, permission bits would not stop the write.
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Edgewise").fileName();
    // The program started with a good file; only now is it replaced, so the fault is met when
    // saving and not when loading.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));
    QStringList seenDialogs;
    bool stayedOpen = false;
    // Ok is pressed first and must fail to close the dialog; Cancel then ends it so that the
    // command can return. stayedOpen starts as false, so the check below also fails if no dialog
    // was ever shown.
    interaction_->onExecDialog = [&](QDialog& dialog) {
        TestInteraction::clickButton(dialog, "Ok");
        stayedOpen = dialog.result() != QDialog::Accepted;
        return TestInteraction::clickButton(dialog, "Cancel");
    };
    form_->findChild<QAction*>("Options1")->trigger();
    QVERIFY(stayedOpen);
    QCOMPARE(interaction_->exceptions.size(), 1);
    QVERIFY2(interaction_->exceptions[0].startsWith("Cannot write the settings to"),
             qPrintable(interaction_->exceptions[0]));
    QVERIFY(form_->isVisible());

    // With the store writable again the same confirmation goes through.
    QVERIFY(QDir(file).removeRecursively());
    // The new callback also replaces the one that refers to this test's locals. This time Ok alone
    // must end the dialog.
    interaction_->onExecDialog = [](QDialog& dialog) { return TestInteraction::clickButton(dialog, "Ok"); };
    form_->findChild<QAction*>("Options1")->trigger();
    QCOMPARE(interaction_->exceptions.size(), 1);
    // Reading the value back from the store shows that the confirmation was written, beyond merely
    // raising no error.
    QCOMPARE(settings_->stored("Filter/Offset"), QString("300"));
}

QTEST_MAIN(TestWindowFaults)
#include "tst_windowfaults.moc"
