// Makes one picture pair of the game from a picture file (any format the program loads) with the
// program's own loading, pipeline and GIF writer, so that demo pictures and test fixtures are
// exactly what "Add to Dabbly!" would write; with --add it adds the pair to a game folder as
// "Add to Dabbly!" does, and with several pictures adds them all, their pages made on every core; with
// --book it writes the book of a game's pairs as "Export Book PDF..." does.

#include "BitmapWriting.h"
#include "PageReport.h"
#include "PairArguments.h"
#include "export/OutlinePage.h"
#include "export/OutlineSvg.h"
#include "export/PictureBook.h"
#include "game/GameFolder.h"
#include "imaging/WorkingMemory.h"
#include "pair/BatchAdd.h"
#include "pair/MakePair.h"
#include "pair/PairFiles.h"

#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Loads the picture and runs the outline to its end; the pipeline never stops unasked.
// A failure that does not name the picture gets a second line that does: a shell runs many of these.
[[noreturn]] void RethrowNamingThePicture(const std::exception& error, const std::filesystem::path& picture) {
    const std::string message = error.what();
    if (message.find(picture.string()) != std::string::npos) {
        throw;
    }
    throw std::runtime_error(message + "\rThe picture: " + picture.string());
}

edgewise::MadePair MakeRequestedPair(const edgewise::PairRequest& request) {
    edgewise::MadePair pair = [&] {
        try {
            return edgewise::MakePair(request.Picture, request.Settings, edgewise::RunToTheEnd());
        } catch (const std::exception& error) {
            RethrowNamingThePicture(error, request.Picture);
        }
    }();
    if (pair.Outcome != edgewise::RunOutcome::Completed) {
        throw std::logic_error("The outline pipeline stopped without being asked to");
    }
    return pair;
}

// Checks the game folder and adds the pair to it exactly as "Add to Dabbly!" does.
edgewise::AddedPair AddToGame(const std::filesystem::path& game, const edgewise::EncodedPair& files) {
    const edgewise::GameFilesCheck check = edgewise::CheckGameFiles(game);
    if (!check.allPresent()) {
        throw std::runtime_error(edgewise::MissingGameFilesMessage);
    }
    std::int32_t pictureCount = check.PictureCount;
    bool resultReady = true;
    return edgewise::AddPictureToGame(game, files, pictureCount, resultReady);
}

// Makes every picture's pair on all cores, then adds them to the game in their order, with numbers
// that follow one another; each number is printed as soon as its pair is in place.
int AddManyToGame(const edgewise::PairRequest& request) {
    const edgewise::GameFilesCheck check = edgewise::CheckGameFiles(*request.AddTo);
    if (!check.allPresent()) {
        throw std::runtime_error(edgewise::MissingGameFilesMessage);
    }
    std::vector<edgewise::BatchPicture> pictures;
    for (const std::filesystem::path& picture : request.Pictures) {
        pictures.push_back({picture, request.Settings});
    }
    // The workers make page after page: their freed working images are kept for the next page
    // instead of being given back and faulted in again, which also spares the threads each
    // other's page-table changes.
    edgewise::KeepWorkingMemory();
    std::vector<edgewise::BatchPair> made;
    try {
        made = *edgewise::MakeBatchPairs(pictures, edgewise::AvailableCores(), true);
    } catch (const edgewise::BatchPictureError& error) {
        throw std::runtime_error(request.Pictures[error.index()].string() + ": " + error.what());
    }
    for (std::size_t at = 0; at < made.size(); ++at) {
        if (const std::optional<std::string> line = edgewise::PageReportLine(*made[at].Page)) {
            std::cerr << request.Pictures[at].string() << ": " << *line << '\n';
        }
    }
    std::vector<edgewise::EncodedPair> files;
    files.reserve(made.size());
    for (edgewise::BatchPair& pair : made) {
        files.push_back(std::move(pair.Files));
    }
    std::int32_t pictureCount = check.PictureCount;
    edgewise::AddPicturesToGame(*request.AddTo, files, pictureCount, [](const edgewise::AddedPair& added) {
        if (added.NumberMoved) {
            std::cerr << edgewise::NumberMovedMessage(added.Number) << '\n';
        }
        std::cout << added.Number << std::endl; // at once: a caller may be stopped before the next
    });
    return 0;
}

// The pair's files under the game's names in the request's folder, with the source picture when asked.
void WriteIntoFolder(const edgewise::PairRequest& request, const edgewise::MadePair& pair) {
    std::vector<std::uint8_t> source;
    std::vector<edgewise::PendingFile> extra;
    if (request.SourceOut) {
        source = edgewise::BitmapFileImage24(pair.Images.SourceImage);
        extra.push_back({*request.SourceOut, source});
    }
    edgewise::WritePairFiles(pair.Files, request.OutDir, request.Number, extra);
}

// The outline's page as "Export PDF..." writes it, on the paper of the locale.
void WritePdf(const std::filesystem::path& pdf, const edgewise::MadePair& pair,
              const edgewise::PairRequest& request) {
    edgewise::ExportOutlinePdf(QString::fromStdU16String(pdf.u16string()), pair.Images.ResultImage,
                               edgewise::LocalePageSize(),
                               edgewise::LineStyleOf(request.Settings.PrintLines));
}

// The outline's drawing as "Export SVG..." writes it, on the paper of the locale.
void WriteSvg(const std::filesystem::path& svg, const edgewise::MadePair& pair,
              const edgewise::PairRequest& request) {
    edgewise::ExportOutlineSvg(QString::fromStdU16String(svg.u16string()), pair.Images.ResultImage,
                               edgewise::LocalePageSize(),
                               edgewise::LineStyleOf(request.Settings.PrintLines));
}

// The book of the game's pairs, those asked for or all of them, on the paper of the locale.
// Qt's note that it picked a runtime folder of its own, given when none is set (as under sudo or in
// CI), says nothing about the book; every other message still comes through.
void DropRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) {
        std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
    }
}

int WriteBook(const edgewise::PairRequest& request) {
    // The caption's font needs the GUI's font database; no window is ever shown.
    qInstallMessageHandler(DropRuntimeFolderNote);
    int argc = 3;
    std::array<char*, 4> argv{const_cast<char*>("edgewise-pair"), const_cast<char*>("-platform"),
                              const_cast<char*>("offscreen"), nullptr};
    const QGuiApplication application(argc, argv.data());
    std::vector<std::int32_t> numbers = request.BookNumbers;
    if (numbers.empty()) {
        numbers.resize(static_cast<std::size_t>(edgewise::CountPicturePairs(request.BookGame)));
        std::iota(numbers.begin(), numbers.end(), 0);
    }
    const std::vector<edgewise::BookPage> pages = edgewise::ReadBookPages(request.BookGame, numbers);
    edgewise::ExportBookPdf(QString::fromStdU16String(request.Book->u16string()), pages,
                            edgewise::LocalePageSize(), edgewise::LineStyleOf(request.Settings.PrintLines),
                            edgewise::AvailableCores());
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        const edgewise::PairRequest request = edgewise::ParsePairArguments(arguments);
        if (request.HelpOnly) {
            std::cout << edgewise::PairUsage();
            return 0;
        }
        if (request.Book) {
            return WriteBook(request);
        }
        if (request.Pictures.size() > 1) {
            return AddManyToGame(request);
        }
        const edgewise::MadePair pair = MakeRequestedPair(request);
        // The page's warning, as the window gives it; the pair is made all the same.
        const edgewise::PairPage page = edgewise::JudgePair(pair, request.Settings);
        const auto warn = [&page] {
            if (const std::optional<std::string> line = edgewise::PageReportLine(page)) {
                std::cerr << *line << '\n';
            }
        };
        if (request.Pdf) {
            WritePdf(*request.Pdf, pair, request);
        }
        if (request.Svg) {
            WriteSvg(*request.Svg, pair, request);
        }
        if (request.AddTo) {
            const edgewise::AddedPair added = AddToGame(*request.AddTo, pair.Files);
            warn();
            if (added.NumberMoved) {
                std::cerr << edgewise::NumberMovedMessage(added.Number) << '\n';
            }
            std::cout << added.Number << '\n';
            return 0;
        }
        WriteIntoFolder(request, pair);
        warn();
        return 0;
    } catch (const edgewise::UsageError& error) {
        std::cerr << "edgewise-pair: " << error.what() << '\n' << edgewise::PairUsage();
    } catch (const std::exception& error) {
        // The messages' carriage returns break lines in a window; a terminal wants new lines.
        std::string message = error.what();
        std::replace(message.begin(), message.end(), '\r', '\n');
        std::cerr << message << '\n';
    }
    return 1;
}
