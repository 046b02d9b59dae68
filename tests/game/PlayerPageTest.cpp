// The colouring page's writer: which pairs it carries, that it changes nothing but play.html, and what
// it says when it cannot write. The page itself is played in a browser by tests/browser.
#include "game/PlayerPage.h"

#include "EndedProcess.h"
#include "FileBytes.h"
#include "Unprivileged.h"
#include "game/Base64.h"
#include "game/GameFolder.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace edgewise;
using namespace edgewise::test;
using edgewise::tests::GiveToUnprivileged;
using edgewise::tests::RunUnprivileged;
namespace fs = std::filesystem;

namespace {

// Every file below dir with its bytes and modification time.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& dir) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), dir).generic_string()] = {ReadBytes(entry.path()),
                                                                       entry.last_write_time()};
        }
    }
    return files;
}

// The signature and logical screen size that begin a GIF file.
std::string GifHeader(int width, int height) {
    std::string header = "GIF87a";
    for (const int value : {width, height}) {
        header += static_cast<char>(value & 0xff);
        header += static_cast<char>(value >> 8);
    }
    return header;
}

// Distinct bytes for every picture after a GIF header of the size the game gives it ("l_..." the
// page, "s_..." the small picture), every byte value among them, so that a mixed-up pair or a wrong
// base64 digit shows.
std::string PictureBytes(const std::string& name) {
    std::string bytes = (name.starts_with("s_") ? GifHeader(72, 51) : GifHeader(355, 265)) + name;
    for (int value = 0; value < 256; ++value) {
        bytes += static_cast<char>(value);
    }
    return bytes + name;
}

void WritePicture(const fs::path& dir, const std::string& name) {
    WriteBytes(dir / "images" / name, PictureBytes(name));
}

// The pairs a page carries, in order: number, outline bytes, small picture bytes.
QList<QStringList> CarriedPairs(const std::string& page) {
    static const QRegularExpression entry(QStringLiteral(
        "\\[\"([0-9]+)\",\"data:image/gif;base64,([^\"]*)\",\"data:image/gif;base64,([^\"]*)\"\\]"));
    QList<QStringList> pairs;
    auto matches = entry.globalMatch(QString::fromStdString(page));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        pairs.append({match.captured(1),
                      QString::fromLatin1(QByteArray::fromBase64(match.captured(2).toLatin1())),
                      QString::fromLatin1(QByteArray::fromBase64(match.captured(3).toLatin1()))});
    }
    return pairs;
}

QStringList Pair(const std::string& number) {
    return {QString::fromStdString(number), QString::fromLatin1(PictureBytes("l_img" + number + ".gif")),
            QString::fromLatin1(PictureBytes("s_img" + number + ".gif"))};
}

} // namespace

class PlayerPageTest : public QObject {
    Q_OBJECT

private slots:
    void base64_data() {
        QTest::addColumn<QByteArray>("bytes");
        for (const char* text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
            QTest::newRow(text) << QByteArray(text);
        }
        QByteArray all;
        for (int value = 255; value >= 0; --value) {
            all += static_cast<char>(value);
        }
        QTest::newRow("every byte value") << all;
    }

    void base64() {
        QFETCH(QByteArray, bytes);
        std::string text = "prefix:";
        AppendBase64(text, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                     static_cast<std::size_t>(bytes.size())));
        QCOMPARE(QByteArray::fromStdString(text), "prefix:" + bytes.toBase64());
    }

    // Pairs from 000 up to the first incomplete one, each with its own two files, and only them; a
    // refresh after the gap is filled carries the pairs behind it too.
    void carriesTheCompletePairsAndChangesNothingElse() {
        QTemporaryDir dir;
        const fs::path game = dir.path().toStdString();
        WriteBytes(game / "dabbly!.html", "the game's page");
        for (const char* name :
             {"l_img000.gif", "s_img000.gif", "l_img001.gif", "s_img001.gif", "l_img002.gif", "s_img002.gif",
              "l_img003.gif", "l_img004.gif", "s_img004.gif", "main.gif"}) {
            WritePicture(game, name);
        }
        auto expected = Snapshot(game);

        const fs::path written = WritePlayerPage(game);
        QCOMPARE(written, game / "play.html");
        std::string page = ReadBytes(written);
        QCOMPARE(CarriedPairs(page), (QList<QStringList>{Pair("000"), Pair("001"), Pair("002")}));
        QVERIFY(page.starts_with("<!DOCTYPE html>"));
        QVERIFY(page.ends_with("</html>\n"));
        auto after = Snapshot(game);
        QVERIFY(after.erase("play.html") == 1);
        QCOMPARE(after, expected);

        WritePicture(game, "s_img003.gif");
        expected = Snapshot(game);
        expected.erase("play.html");
        QCOMPARE(WritePlayerPage(game), written);
        page = ReadBytes(written);
        QCOMPARE(CarriedPairs(page),
                 (QList<QStringList>{Pair("000"), Pair("001"), Pair("002"), Pair("003"), Pair("004")}));
        QCOMPARE(page, MakePlayerPage(ReadPlayerPictures(game)));
        after = Snapshot(game);
        after.erase("play.html");
        QCOMPARE(after, expected);
    }

    // The page is made to be copied elsewhere: a pair is carried only when both its names hold plain
    // files that are GIFs of the game's sizes. A link (here to a private file), a file that is no
    // GIF and a GIF of another size leave their pair out; the pairs around them are carried.
    void carriesOnlyPlainPicturesOfTheGameSizes() {
        QTemporaryDir dir;
        const fs::path game = dir.path().toStdString();
        const std::string secret = "a private file: " + GifHeader(355, 265);
        WriteBytes(game / "private" / "hostname", secret);
        for (int number = 0; number < 5; ++number) {
            WritePicture(game, "l_img00" + std::to_string(number) + ".gif");
            WritePicture(game, "s_img00" + std::to_string(number) + ".gif");
        }
        fs::remove(OutlinePicturePath(game, 1));
        fs::create_symlink(game / "private" / "hostname", OutlinePicturePath(game, 1));
        WriteBytes(SmallPicturePath(game, 2), "GIF87 is what this text starts with");
        WriteBytes(OutlinePicturePath(game, 3), GifHeader(265, 355) + "turned");

        const std::string page = ReadBytes(WritePlayerPage(game));
        QCOMPARE(CarriedPairs(page), (QList<QStringList>{Pair("000"), Pair("004")}));
        const QByteArray secretBase64 = QByteArray::fromStdString(secret).toBase64();
        QVERIFY(page.find(secretBase64.left(16).toStdString()) == std::string::npos);
        QCOMPARE(ReadBytes(game / "private" / "hostname"), secret);
    }

    // A page a killed writer left under a temporary name (tens of megabytes with many pictures) is
    // removed by the next writer; the temporaries of running programs, and whatever is not a plain
    // file or not named so, stay.
    void pagesLeftByKilledWritersAreRemoved() {
        QTemporaryDir dir;
        const fs::path game = dir.path().toStdString();
        fs::create_directories(game / "images");
        const std::string dead = testing::EndedProcessNumber();
        QVERIFY(!dead.empty());
        const std::string alive = std::to_string(::getppid());
        const std::vector<std::string> removed{"play.html." + dead + ".0.tmp",
                                               "play.html." + dead + ".17.tmp"};
        const std::vector<std::string> kept{"play.html." + alive + ".0.tmp", "notes.html." + dead + ".0.tmp",
                                            "play.html." + dead + ".tmp", "play.html.x" + dead + ".0.tmp"};
        for (const std::vector<std::string>* names : {&removed, &kept}) {
            for (const std::string& name : *names) {
                WriteBytes(game / name, "part of a page");
            }
        }
        fs::create_directory(game / ("play.html." + dead + ".1.tmp"));

        WritePlayerPage(game);
        for (const std::string& name : removed) {
            QVERIFY2(!fs::exists(fs::symlink_status(game / name)), name.c_str());
        }
        for (const std::string& name : kept) {
            QVERIFY2(fs::exists(game / name), name.c_str());
        }
        QVERIFY(fs::is_directory(game / ("play.html." + dead + ".1.tmp")));
    }

    // Without pairs the page is still a player, one that says there is nothing to colour.
    void emptyFolderGivesAnEmptyPlayer() {
        const std::string page = MakePlayerPage({});
        QVERIFY(CarriedPairs(page).isEmpty());
        QVERIFY(page.find("const PICTURES = [\n];") != std::string::npos);
        QVERIFY(page.find("There are no pictures yet.") != std::string::npos);
    }

    // A folder the user may not write to: the message names the page, and nothing is left behind. Run
    // as an ordinary user, since permission bits do not stop root.
    void readOnlyFolderIsReported() {
        QTemporaryDir dir;
        const fs::path game = dir.path().toStdString();
        for (const char* name : {"l_img000.gif", "s_img000.gif"}) {
            WritePicture(game, name);
        }
        const auto before = Snapshot(game);
        GiveToUnprivileged(game);
        fs::permissions(game, fs::perms::owner_read | fs::perms::owner_exec);
        QCOMPARE(RunUnprivileged([&] {
                     try {
                         WritePlayerPage(game);
                         QFAIL("the page was written into a read-only folder");
                     } catch (const std::runtime_error& error) {
                         QCOMPARE(std::string(error.what()),
                                  "Cannot create file " + (game / "play.html").string());
                     }
                 }),
                 0);
        fs::permissions(game, fs::perms::owner_all);
        QCOMPARE(Snapshot(game), before);
    }

    // A counted picture that cannot be read stops the page with the file's name.
    void unreadablePictureIsReported() {
        QTemporaryDir dir;
        const fs::path game = dir.path().toStdString();
        for (const char* name : {"l_img000.gif", "s_img000.gif"}) {
            WritePicture(game, name);
        }
        GiveToUnprivileged(game);
        fs::permissions(game / "images" / "s_img000.gif", fs::perms::none);
        QCOMPARE(RunUnprivileged([&] {
                     try {
                         WritePlayerPage(game);
                         QFAIL("a page was written without a picture it could not read");
                     } catch (const std::runtime_error& error) {
                         QCOMPARE(std::string(error.what()),
                                  "Cannot open file " + SmallPicturePath(game, 0).string());
                     }
                     QVERIFY(!fs::exists(game / "play.html"));
                 }),
                 0);
    }
};

QTEST_GUILESS_MAIN(PlayerPageTest)
#include "PlayerPageTest.moc"
