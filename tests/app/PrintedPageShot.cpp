// Makes the picture of a printed page for the documentation: the real main window in a staged game
// folder loads and processes a sample, "Export PDF..." writes the page with "Pixels as in the game"
// and with smooth lines, and poppler's pdftoppm renders them: the smooth page whole, and the same
// corner of both at 300 dpi. Not a test; run by scripts/printed-page.
//
//   edgewise_printed_page GAME_FOLDER SAMPLE_PICTURE OUTPUT_PDF OUTPUT_PNG

#include "FirstRunSettings.h"
#include "app/OutForm.h"
#include "tests/ui/TestInteraction.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

using namespace edgewise;

namespace {

QImage Rendered(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath("page");
    if (QProcess::execute("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, base}) != 0) {
        return {};
    }
    QImageReader::setAllocationLimit(1024);
    return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
}

// The smooth page at a size for a README, with a grey edge so that the paper shows on a white
// background, and beside it the same part of the pixels' and the smooth page, magnified.
bool RenderPages(const QString& pixelsPdf, const QString& smoothPdf, const QString& png) {
    QImage page = Rendered(smoothPdf, 60);
    const QImage pixels = Rendered(pixelsPdf, 300);
    const QImage smooth = Rendered(smoothPdf, 300);
    if (page.isNull() || pixels.isNull() || smooth.isNull()) {
        return false;
    }
    // Around the left eye and cheek of the cartoon, at 300 dpi, shown at 120 dpi.
    const QRect part(1000, 800, 1000, page.height() * 5 / 2);
    const QSize shown = part.size() * 2 / 5;
    QImage figure(page.width() + 2 * shown.width() + 40, page.height(), QImage::Format_RGB32);
    figure.fill(Qt::white);
    QPainter painter(&figure);
    painter.drawImage(0, 0, page);
    painter.drawImage(page.width() + 20, 0,
                      pixels.copy(part).scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.drawImage(page.width() + 40 + shown.width(), 0,
                      smooth.copy(part).scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(QRect(QPoint(page.width() + 20, 0), shown).adjusted(0, 0, -1, -1));
    painter.drawRect(QRect(QPoint(page.width() + 40 + shown.width(), 0), shown).adjusted(0, 0, -1, -1));
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(QRect(0, 0, page.width(), page.height()).adjusted(0, 0, -1, -1));
    painter.end();
    return figure.save(png, "PNG");
}

// Exports the page with the stored PrintLines.
bool ExportPage(const QString& gameFolder, const QString& picture, const QString& pdf,
                const char* printLines) {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Edgewise")
        .setValue("Main/PrintLines", printLines);
    TestInteraction interaction;
    interaction.openFileAnswers.push_back(picture);
    interaction.onExecDialog = [&pdf](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(pdf);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    TOutForm outForm(gameFolder, interaction);
    outForm.show();
    QCoreApplication::sendPostedEvents(&outForm, QEvent::MetaCall);
    outForm.Load1Click();
    outForm.Button1Click();
    outForm.ExportPdf1Click();
    if (!interaction.messages.isEmpty() || !QFile::exists(pdf)) {
        std::fprintf(stderr, "no page: %s\n", qPrintable(interaction.messages.join("; ")));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr,
                     "usage: edgewise_printed_page GAME_FOLDER SAMPLE_PICTURE OUTPUT_PDF OUTPUT_PNG\n");
        return 2;
    }
    const QString gameFolder = QDir(arguments[1]).absolutePath();
    const QString pdf = QDir(arguments[3]).absolutePath();

    QTemporaryDir settingsLocation;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsLocation.path());
    if (!edgewise::test::StoreFirstRunSettings()) {
        std::fprintf(stderr, "cannot store the first run's settings\n");
        return 1;
    }

    const QString picture = QDir(arguments[2]).absolutePath();
    const QString pixelsPdf =
        QFileInfo(pdf).absolutePath() + "/" + QFileInfo(pdf).completeBaseName() + "-pixels.pdf";
    if (!ExportPage(gameFolder, picture, pixelsPdf, "1") || !ExportPage(gameFolder, picture, pdf, "0")) {
        return 1;
    }
    if (!RenderPages(pixelsPdf, pdf, arguments[4])) {
        std::fprintf(stderr, "cannot render %s with pdftoppm\n", qPrintable(pdf));
        return 1;
    }
    return 0;
}
