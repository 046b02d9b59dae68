// The book of the picture set: File > "Print Pictures..." and "Export Book PDF...", one page per pair
// with a line for the child's name and the small colour picture to colour by.
#include "OutForm.h"
#include "PathNames.h"
#include "export/OutlinePage.h"
#include "export/OutlinePrinting.h"
#include "export/PictureBook.h"
#include "game/GameFolder.h"
#include "pair/BatchAdd.h"
#include "ui/ErrorGuard.h"
#include "ui/PicturesWindow.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <numeric>
#include <stdexcept>

namespace edgewise {

namespace {

// Shows the hourglass while the pages are traced and written, also when that fails.
class BusyWhile {
public:
    explicit BusyWhile(Interaction& interaction) : interaction_(interaction) {
        interaction_.setBusyCursor(true);
    }
    // Stack unwinding runs this too, so when PrintBook or ExportBookPdf throws, the normal cursor
    // is back before the error reaches RunGuarded.
    ~BusyWhile() { interaction_.setBusyCursor(false); }
    // A copy would end the hourglass a second time, while the first object still counts on it.
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;

private:
    Interaction& interaction_;
};

} // namespace

void TOutForm::AddBookItems(QMenu& file1) {
    // UpdateMainLayout leaves both book items alone, since the book is read from the game folder
    // and needs no finished outline. A folder without pictures is reported on the click instead.
    file1.addAction(tr("Print P&ictures..."), this, &TOutForm::PrintPictures1Click)
        ->setObjectName(QStringLiteral("PrintPictures1"));
    file1.addAction(tr("Export &Book PDF..."), this, &TOutForm::ExportBookPdf1Click)
        ->setObjectName(QStringLiteral("ExportBookPdf1"));
}

std::vector<std::int32_t> TOutForm::BookNumbers() const {
    // A selection counts only while the pictures window is on show. With the window hidden or
    // nothing selected in it, the book covers the whole set.
    if (picturesWindow_ != nullptr && picturesWindow_->isVisible()) {
        const std::vector<int> selected = picturesWindow_->selectedNumbers();
        if (!selected.empty()) {
            return {selected.begin(), selected.end()};
        }
    }
    std::vector<std::int32_t> all(static_cast<std::size_t>(CountPicturePairs(ToPath(state_.ProgramDir))));
    // Pairs are numbered from 0, so a count of 3 gives 0, 1, 2, and a count of 0 gives an empty
    // list.
    std::iota(all.begin(), all.end(), 0);
    return all;
}

void TOutForm::PrintPictures1Click() {
    RunGuarded(interaction_, [this] {
        // The pages are read before the print dialog opens, so an empty set is reported without
        // asking for a printer first.
        const std::vector<BookPage> pages = ReadBookPages(ToPath(state_.ProgramDir), BookNumbers());
        if (pages.empty()) {
            throw std::runtime_error(EmptyBookMessage);
        }
        QPrinter printer(QPrinter::HighResolution);
        SetUpOutlinePrinter(printer);
        QPrintDialog dialog(&printer, this);
        if (interaction_.execDialog(dialog) != QDialog::Accepted) {
            return;
        }
        {
            // The inner block ends the hourglass before the status line is written, and it starts
            // only after the dialog has closed.
            const BusyWhile busy(interaction_);
            PrintBook(printer, pages, LineStyleOf(state_.Settings.PrintLines), AvailableCores());
        }
        const QString where = printer.outputFileName().isEmpty()
                                  ? tr("to %1").arg(printer.printerName())
                                  : tr("into %1").arg(QDir::toNativeSeparators(printer.outputFileName()));
        // tr fills in %n from the page count and leaves %1 for the arg call that follows.
        showStatus(tr("Printed %n picture(s) %1", nullptr, static_cast<int>(pages.size())).arg(where));
    });
}

void TOutForm::ExportBookPdf1Click() {
    // Declared outside the guard because both callbacks below use the pages after the reading is
    // done. Capturing them by reference works because ExportToFile calls the callbacks before it
    // returns.
    std::vector<BookPage> pages;
    const bool read = RunGuarded(interaction_, [&] {
        pages = ReadBookPages(ToPath(state_.ProgramDir), BookNumbers());
        if (pages.empty()) {
            throw std::runtime_error(EmptyBookMessage);
        }
    });
    // The error has already been handled by RunGuarded, so no file dialog follows a failed read or
    // an empty book.
    if (!read) {
        return;
    }
    ExportToFile(
        {tr("Export Book PDF"), tr("PDF files (*.pdf)"), QStringLiteral("pdf"), tr("pictures")},
        [&](const QString& pdf) {
            const BusyWhile busy(interaction_);
            ExportBookPdf(pdf, pages, LocalePageSize(), LineStyleOf(state_.Settings.PrintLines),
                          AvailableCores());
        },
        [&](const QString& pdf) {
            return tr("Saved the book of %n picture(s) as %1", nullptr, static_cast<int>(pages.size()))
                .arg(QDir::toNativeSeparators(pdf));
        });
}

} // namespace edgewise
