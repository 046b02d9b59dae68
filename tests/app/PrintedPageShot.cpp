// Makes the picture of a printed page for the documentation: the real main window in a staged game
// folder loads and processes a sample, "Export PDF..." writes the page, and poppler's pdftoppm
// renders it. Not a test; run by scripts/printed-page.
//
//   edgewise_printed_page GAME_FOLDER SAMPLE_PICTURE OUTPUT_PDF OUTPUT_PNG

#include "FirstRunSettings.h"
#include "app/OutForm.h"
#include "tests/ui/TestInteraction.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

using namespace edgewise;

namespace {

// The page at a size for a README, with a grey edge so that the paper shows on a white background.
bool RenderPage(const QString& pdf, const QString& png) {
    QTemporaryDir dir;
    const QString base = dir.filePath("page");
    if (QProcess::execute("pdftoppm", {"-r", "60", "-png", "-singlefile", pdf, base}) != 0) {
        return false;
    }
    QImage page(base + ".png");
    if (page.isNull()) {
        return false;
    }
    page = page.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&page);
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(page.rect().adjusted(0, 0, -1, -1));
    painter.end();
    return page.save(png, "PNG");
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

    TestInteraction interaction;
    interaction.openFileAnswers.push_back(QDir(arguments[2]).absolutePath());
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
        return 1;
    }
    if (!RenderPage(pdf, arguments[4])) {
        std::fprintf(stderr, "cannot render %s with pdftoppm\n", qPrintable(pdf));
        return 1;
    }
    return 0;
}
