// edgewise-pair --pdf run as a process: the page is the one "Export PDF..." writes, and on a full
// disk the tool fails, says so and leaves the PDF that was there as it was; --book writes the book of
// a game's pairs.

#include "ToolRuns.h"
#include "export/OutlinePage.h"
#include "pair/MakePair.h"
#include "tests/export/PdfPage.h"
#include "tools/BitmapWriting.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace edgewise;
using namespace edgewise::test;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// A picture with lines to draw; its page is a few kilobytes of PDF.
Image32 DrawFixture() {
    Image32 picture(355, 265);
    for (int y = 40; y < 200; ++y) {
        for (int x = 60 + y / 3; x < 300; ++x) {
            picture.setPixel(x, y, 200, 40, 40);
        }
    }
    return picture;
}

// A small file system of its own, mounted for the test (the test runs as root) and filled to the
// last byte; unmounted again at the end.
class FullFileSystem {
public:
    explicit FullFileSystem(const fs::path& where) : where_(where) {
        fs::create_directories(where_);
        mounted_ = ::mount("tmpfs", where_.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;
    ~FullFileSystem() {
        if (mounted_) {
            ::umount(where_.c_str());
        }
    }
    bool mounted() const { return mounted_; }
    // Writes until the file system has no byte left.
    void fill() const {
        std::ofstream filler(where_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
        std::ofstream last(where_ / "filler-bytes", std::ios::binary);
        while (last.put('x') && last.flush()) {
        }
    }

private:
    fs::path where_;
    bool mounted_ = false;
};

} // namespace

class PairPdfTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root_;
    fs::path picture_;

    fs::path Root() const { return fs::path(root_.path().toStdString()); }

    static ToolRun RunTool(const QStringList& arguments,
                           const QString& locale = QStringLiteral("en_GB.UTF-8"),
                           std::optional<rlim_t> fileSizeLimit = std::nullopt) {
        return RunProgram(QStringLiteral(EDGEWISE_PAIR_PATH), arguments, [&](QProcess& process) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LC_ALL"), locale);
            process.setProcessEnvironment(environment);
            if (fileSizeLimit) {
                // A write past the limit then fails with EFBIG instead of ending the process.
                process.setChildProcessModifier([limit = *fileSizeLimit] {
                    std::signal(SIGXFSZ, SIG_IGN);
                    const rlimit size{limit, limit};
                    ::setrlimit(RLIMIT_FSIZE, &size);
                });
            }
        });
    }

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        picture_ = Root() / "fixture.bmp";
        WriteBitmapFile24(picture_, DrawFixture());
    }

    // The tool's page is the program's: the same blocks of the same outline, on the locale's paper.
    void writesThePageAsExportPdfDoes_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("lines");
        QTest::newRow("A4, pixels") << "en_GB.UTF-8"
                                    << "842 x 595 pts (A4)"
                                    << "pixels";
        QTest::newRow("Letter, pixels") << "en_US.UTF-8"
                                        << "792 x 612 pts (letter)"
                                        << "pixels";
        QTest::newRow("A4, smooth") << "en_GB.UTF-8"
                                    << "842 x 595 pts (A4)"
                                    << "smooth";
    }
    void writesThePageAsExportPdfDoes() {
        EDGEWISE_REQUIRE_POPPLER();
        QFETCH(QString, locale);
        QFETCH(QString, size);
        const fs::path out = Root() / ("out-" + std::string(QTest::currentDataTag()));
        fs::create_directories(out);
        const fs::path pdf = out / "page.pdf";
        QFETCH(QString, lines);
        const ToolRun run =
            RunTool({"--print-lines", lines, "--pdf", Q(pdf), Q(picture_), Q(out), "4"}, locale);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(PdfPageSize(Q(pdf)), size);

        OutlineSettings settings;
        InitDefaultSettings(settings);
        const MadePair made = MakePair(picture_, settings, RunToTheEnd());
        const QImage page = RenderPdfPage(Q(pdf), PdfResolution);
        if (lines == "smooth") {
            const Image32& outline = made.Images.ResultImage;
            const QString problem =
                CompareAreas(SampleSmoothPage(page, PdfResolution, QSize(outline.width(), outline.height())),
                             outline, 0.95);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        } else {
            const BlockCheck check = CheckOutlineBlocks(page, made.Images.ResultImage);
            QVERIFY2(check.problem.isEmpty(), qPrintable(check.problem));
        }
        QVERIFY(fs::exists(out / "l_img004.gif") && fs::exists(out / "s_img004.gif"));
    }

    // The pairs asked for, in their order, or all of them, on the locale's paper.
    void writesTheBookOfTheGame_data() {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("size");
        QTest::newRow("all, A4") << QStringList{} << "en_GB.UTF-8" << 3 << "842 x 595 pts (A4)";
        QTest::newRow("two, Letter") << QStringList{"2", "0"} << "en_US.UTF-8" << 2
                                     << "792 x 612 pts (letter)";
    }
    void writesTheBookOfTheGame() {
        EDGEWISE_REQUIRE_POPPLER();
        QFETCH(QStringList, numbers);
        QFETCH(QString, locale);
        QFETCH(int, pages);
        QFETCH(QString, size);
        const fs::path game = Root() / ("game-" + std::string(QTest::currentDataTag()));
        fs::create_directories(game / "images");
        for (const char* number : {"0", "1", "2"}) {
            QCOMPARE(RunTool({Q(picture_), Q(game / "images"), number}).exitCode, 0);
        }
        const fs::path pdf = game / "book.pdf";
        const ToolRun run = RunTool(QStringList{"--book", Q(pdf), Q(game)} + numbers, locale);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.standardError, QString());
        QCOMPARE(PdfPageCount(Q(pdf)), pages);
        QCOMPARE(PdfPageSize(Q(pdf)), size);
    }

    // No success, no 0-byte or cut-off PDF, no temporary left: the old PDF stays, and nothing of the
    // pair is written after it.
    void aFullDiskKeepsTheOldPdf() {
        const fs::path disk = Root() / "disk";
        const FullFileSystem full(disk);
        std::optional<rlim_t> limit;
        if (!full.mounted()) {
            QVERIFY2(qgetenv("CI") != "true", "CI runs as root and mounts the small file system");
            limit = 2048; // a file-size limit stands in for the full disk
        }
        const std::string old = "%PDF-1.4 the page exported before\n";
        std::ofstream(disk / "page.pdf", std::ios::binary) << old;
        if (full.mounted()) {
            full.fill();
        }
        const fs::path out = Root() / "pair-after-full-disk";
        fs::create_directories(out);
        const std::set<std::string> before = Listing(disk);

        const ToolRun run =
            RunTool({"--pdf", Q(disk / "page.pdf"), Q(picture_), Q(out), "5"}, "en_GB.UTF-8", limit);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.standardError, QString("Stream write error\n"));
        QCOMPARE(ReadBytes(disk / "page.pdf"), old);
        QCOMPARE(Listing(disk), before);
        QVERIFY(fs::is_empty(out));
    }
};

QTEST_GUILESS_MAIN(PairPdfTest)
#include "tst_pairpdf.moc"
