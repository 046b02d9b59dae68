// A way of loading or a preset chosen after a picture is loaded applies to that picture: the Source
// Image window, the options dialog's preview, Processing... and Add to Dabbly! all take the picture
// placed anew, byte for byte as edgewise-pair makes it with the same settings.
#include "AppFixture.h"
#include "ProgramDriving.h"
#include "ProgramTestParts.h"
#include "app/PageAdviser.h"
#include "imaging/QImageConversion.h"
#include "imaging/WorkingImages.h"
#include "tests/tools/ToolRuns.h"
#include "ui/PagePreview.h"
#include "ui/PictureWindow.h"
#include "ui/RadioGroup.h"
#include "ui/SrcImage.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

using namespace edgewise;
using namespace edgewise::test;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a control of the dialog is set to after the picture is loaded.
enum class Choice { Stretch, Fit, Fill, DrawingPreset, PhotoPreset, CleanPhotoPreset };

QStringList ToolArguments(Choice choice) {
    switch (choice) {
    case Choice::Stretch:
        return {"--loading", "1"};
    case Choice::Fit:
        return {"--loading", "2"};
    case Choice::Fill:
        return {"--loading", "3"};
    case Choice::DrawingPreset:
        return {"--preset", "drawing"};
    case Choice::PhotoPreset:
        return {"--preset", "photo"};
    default:
        return {"--preset", "clean-photo"};
    }
}

void MakeChoice(QDialog& dialog, Choice choice) {
    switch (choice) {
    case Choice::Stretch:
    case Choice::Fit:
    case Choice::Fill:
        dialog.findChild<RadioGroup*>("RadioGroup2")->Item(static_cast<int>(choice) + 1)->click();
        return;
    default: {
        auto* presets = dialog.findChild<QComboBox*>("PresetChoice");
        const int index = static_cast<int>(choice) - static_cast<int>(Choice::DrawingPreset) + 1;
        presets->setCurrentIndex(index);
        emit presets->activated(index);
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Choice)

class PlacementTest : public QObject, public ProgramTestParts {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(makeProgramParts());
        form_ = StartProgram(game_->path(), *interaction_);
    }
    void cleanup() { dropProgramParts(); }

    void choiceAfterLoadingAppliesToThePicture_data();
    void choiceAfterLoadingAppliesToThePicture();
    void cutKeepsTheSameSurroundingsWhenChosenAgain();
    void pictureChangedOnDiskIsNotPlacedAgain();
    void toolGivesTheWindowsWarning();

private:
    // Opens Options, lets edit change the controls, keeps the preview's page and presses Ok.
    std::optional<Image32> editOptions(const std::function<void(QDialog&)>& edit) {
        std::optional<Image32> previewed;
        interaction_->onExecDialog = [&](QDialog& dialog) {
            edit(dialog);
            auto* preview = dialog.findChild<PagePreview*>();
            preview->flush();
            previewed = preview->page();
            return TestInteraction::clickButton(dialog, "Ok");
        };
        form_->findChild<QAction*>("Options1")->trigger();
        interaction_->onExecDialog = nullptr;
        return previewed;
    }
    void run() { form_->findChild<QPushButton*>("Button1")->click(); }
    const Image32& source() const { return form_->state().Images.SourceImage; }
    QString writeJpeg(const QString& name, QSize size) const {
        const QImage picture(game_->writePicture(name + ".bmp", size, QColor(40, 140, 90)));
        const QString file = game_->path(name + ".jpg");
        picture.save(file, "JPG", 90);
        return file;
    }
};

void PlacementTest::choiceAfterLoadingAppliesToThePicture_data() {
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<Choice>("choice");
    for (const bool jpeg : {false, true}) {
        const char* kind = jpeg ? "jpeg" : "bitmap";
        QTest::addRow("%s, stretch", kind) << jpeg << Choice::Stretch;
        QTest::addRow("%s, fit", kind) << jpeg << Choice::Fit;
        QTest::addRow("%s, fill", kind) << jpeg << Choice::Fill;
        QTest::addRow("%s, drawing preset", kind) << jpeg << Choice::DrawingPreset;
        QTest::addRow("%s, photo preset", kind) << jpeg << Choice::PhotoPreset;
    }
    QTest::addRow("jpeg, clean photo preset") << true << Choice::CleanPhotoPreset;
}

void PlacementTest::choiceAfterLoadingAppliesToThePicture() {
    QFETCH(bool, jpeg);
    QFETCH(Choice, choice);
    // A phone-like photo, far larger than the page: the built-in Cut keeps only its corner.
    const QString picture = jpeg ? writeJpeg("photo", {1600, 1200})
                                 : game_->writePicture("photo.bmp", {800, 400}, QColor(40, 140, 90));
    LoadThroughMenu(*form_, *interaction_, picture);
    const Image32 cut = source();

    const std::optional<Image32> previewed =
        editOptions([&](QDialog& dialog) { MakeChoice(dialog, choice); });

    QTemporaryDir out;
    const QString toolSource = out.filePath("source.bmp");
    // This store has no smoothing value, which means on; a preset sets it, the tool is told otherwise.
    const bool preset = choice >= Choice::DrawingPreset;
    const QStringList smoothing =
        preset ? QStringList{}
               : QStringList{"--smoothing", form_->state().Settings.MakeSmoothing ? "yes" : "no"};
    const ToolRun tool =
        RunProgram(EDGEWISE_PAIR_PATH, smoothing + ToolArguments(choice) +
                                           QStringList{"--source-out", toolSource, picture, out.path(), "3"});
    QCOMPARE(tool.exitCode, 0);
    const Image32 expected = ToImage32(QImage(toolSource));
    QVERIFY(source() == expected);
    QVERIFY(!(source() == cut));
    QCOMPARE(form_->srcForm().view().grab().toImage().convertToFormat(QImage::Format_RGB32),
             ToQImage(expected).convertToFormat(QImage::Format_RGB32));

    run();
    QVERIFY(form_->state().ResultReady);
    QVERIFY(previewed == form_->state().Images.ResultImage);
    interaction_->onExecDialog = [](QDialog& dialog) {
        return TestInteraction::clickButton(dialog, "&Add anyway");
    };
    form_->findChild<QMenu*>("File1")->findChild<QAction*>("AddtoDabbly1")->trigger();
    QCOMPARE(form_->state().PictureCount, 4);
    QCOMPARE(ReadAll(game_->path("images/l_img003.gif")), ReadAll(out.filePath("l_img003.gif")));
    QCOMPARE(ReadAll(game_->path("images/s_img003.gif")), ReadAll(out.filePath("s_img003.gif")));
}

// Cut of a smaller picture leaves the rest of the page as it was before that picture was loaded,
// however often the way of loading changes in between.
void PlacementTest::cutKeepsTheSameSurroundingsWhenChosenAgain() {
    LoadThroughMenu(*form_, *interaction_, game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
    LoadThroughMenu(*form_, *interaction_, game_->writePicture("b.bmp", {200, 100}, QColor(10, 200, 60)));
    const Image32 cut = source();
    editOptions([](QDialog& dialog) { MakeChoice(dialog, Choice::Fit); });
    QVERIFY(!(source() == cut));
    QCOMPARE(source().red(0, 0), std::uint8_t{255}); // Fit's white band above
    editOptions([](QDialog& dialog) { dialog.findChild<RadioGroup*>("RadioGroup2")->Item(0)->click(); });
    QVERIFY(source() == cut);
    QVERIFY(interaction_->messages.isEmpty());
}

// A picture replaced on disk after loading is not mixed into the loaded one: the new way of loading
// is refused with the reason, and Processing... refuses too until the picture is loaded again.
void PlacementTest::pictureChangedOnDiskIsNotPlacedAgain() {
    const QString file = game_->writePicture("a.bmp", {500, 300}, QColor(30, 120, 200));
    LoadThroughMenu(*form_, *interaction_, file);
    const Image32 loaded = source();
    game_->writePicture("a.bmp", {640, 480}, QColor(200, 20, 20));

    editOptions([](QDialog& dialog) { MakeChoice(dialog, Choice::Fill); });
    QCOMPARE(interaction_->exceptions.size(), qsizetype{1});
    QVERIFY2(interaction_->exceptions[0].contains("has changed since it was loaded"),
             qPrintable(interaction_->exceptions[0]));
    QVERIFY(interaction_->details[0].contains("Load the picture again"));
    QVERIFY(source() == loaded);

    run();
    QCOMPARE(interaction_->exceptions.size(), qsizetype{2});
    QVERIFY(!form_->state().ResultReady);
    QVERIFY(!form_->state().Processing);

    LoadThroughMenu(*form_, *interaction_, file);
    run();
    QVERIFY(form_->state().ResultReady);
}

// A pale drawing's blank page: the window and edgewise-pair say the same, each naming the Drawing
// preset in its own terms.
void PlacementTest::toolGivesTheWindowsWarning() {
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 230, 250));
    painter.drawEllipse(QPoint(200, 200), 120, 100);
    painter.end();
    const QString file = game_->path("pale.png");
    QVERIFY(picture.save(file, "PNG"));
    settings_->store({{"Main/MakeSmoothing", "No"}});
    form_ = StartProgram(game_->path(), *interaction_);

    LoadThroughMenu(*form_, *interaction_, file);
    run();
    form_->pageAdviser().waitForAdvice();
    const QString window = form_->statusBar()->currentMessage();

    QTemporaryDir out;
    const ToolRun tool = RunProgram(EDGEWISE_PAIR_PATH, {file, out.path(), "3"});
    QCOMPARE(tool.exitCode, 0);
    const QString problem = "This page is nearly blank (0.0 % black): ";
    QVERIFY2(window.startsWith(problem + "the Drawing preset under Options gives a page ("),
             qPrintable(window));
    QVERIFY2(tool.standardError.startsWith(problem + "--preset drawing gives a page ("),
             qPrintable(tool.standardError));
    // The same page of the same choice.
    QCOMPARE(window.section('(', 2), tool.standardError.trimmed().section('(', 2));
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
