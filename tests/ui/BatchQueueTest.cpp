// The queue of several pictures, offscreen: each row's page with its own choices, the pictures kept in
// order, "Add all" with its progress, Cancel while adding, and an error of the add.

#include "ui/BatchQueue.h"

#include "TestInteraction.h"
#include "imaging/PlacedPicture.h"
#include "imaging/Presets.h"
#include "imaging/QImageConversion.h"
#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace edgewise;

namespace {

// The dark quarter and the black ring give the page outlines to find, so these pictures are not
// taken for nearly blank ones. The ending of the name picks the file format on saving, as save()
// is given none.
QString WritePicture(const QTemporaryDir& dir, const QString& name, QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.fillRect(0, 0, size.width() / 2, size.height() / 2, colour.darker(250));
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(QRect(20, 20, size.width() - 40, size.height() - 40));
    painter.end();
    const QString file = dir.filePath(name);
    picture.save(file);
    return file;
}

// The page the program makes of the file with these settings.
QImage PageOf(const QString& file, const OutlineSettings& settings) {
    // The expected page is made here straight through the pipeline, without the queue, so a test
    // can compare a row's preview with it pixel for pixel. It must load and process with the same
    // settings as the row, or the two differ.
    WorkingImages images;
    PlacedPicture picture(file.toStdString(), settings.Loading, images.SourceImage);
    images.SourceImage = picture.page(settings.Loading);
    bool ready = false;
    // ready only fills its place in the argument; the result is read as soon as the call returns.
    ProcessImage({images.SourceImage, images.ResultImage, images.ThumbImage, ready}, settings, {});
    return ToQImage(images.ResultImage);
}

OutlineSettings Defaults() {
    OutlineSettings settings;
    InitDefaultSettings(settings);
    return settings;
}

// Finds a preset by comparing whole settings, not names, and turns its place in Presets() into a
// place in a row's preset box. The box has one entry before the presets, so the preset at 0 is
// entry 1.
int PresetIndex(Preset preset) {
    const OutlineSettings wanted = PresetSettings(preset);
    for (std::size_t at = 0; at < Presets().size(); ++at) {
        if (Presets()[at].Settings() == wanted) {
            return static_cast<int>(at) + 1; // after "As in Options"
        }
    }
    // No preset has these settings; a combo box takes -1 as no entry chosen.
    return -1;
}

} // namespace

class BatchQueueTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // Filled once, and the tests rely on the order: 0 and 1 can be read, 2 cannot.
    QStringList files_;
    TestInteraction interaction_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // One picture is wide and one is tall, so a preview shown in the wrong row cannot pass for
        // the right one.
        files_ << WritePicture(dir_, "a.bmp", {400, 300}, QColor(200, 60, 60))
               << WritePicture(dir_, "b.png", {300, 500}, QColor(60, 160, 220));
        // It has a picture's ending but holds text, so it is queued like the others and fails only
        // when it is read.
        QFile bogus(dir_.filePath("c.bmp"));
        QVERIFY(bogus.open(QIODevice::WriteOnly));
        bogus.write("not a picture");
        bogus.close();
        files_ << dir_.filePath("c.bmp");
    }

    void picturesOfFoldersAreTakenInNameOrder() {
        const QString folder = dir_.filePath("folder");
        QVERIFY(QDir().mkpath(folder + "/sub"));
        // Made out of order and with mixed endings: b.PNG must be taken despite its capitals,
        // notes.txt must not, and the picture in sub shows that folders inside a folder are not
        // searched.
        for (const char* name : {"b.PNG", "a.jpg", "notes.txt", "sub/c.bmp"}) {
            QFile file(folder + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Only what comes from the folder is sorted, and it stands where the folder stood in the
        // list. The files named directly keep their places, b.png before a.bmp, and the missing
        // one is dropped.
        QCOMPARE(PictureFilesIn({files_[1], folder, files_[0], dir_.filePath("gone.bmp")}),
                 (QStringList{files_[1], folder + "/a.jpg", folder + "/b.PNG", files_[0]}));
    }

    // Each row previews its own picture with its own choices; one that gives no page says why and
    // cannot be kept.
    void rowsPreviewTheirOwnChoices() {
        OutlineSettings current = Defaults();
        current.Loading = 2; // Fit, from Options
        BatchQueue queue(files_, current, interaction_, {});
        QCOMPARE(queue.rowCount(), 3);
        // Previews have to be finished before they are read, here and again after each change of a
        // choice.
        queue.finishPreviews();
        QCOMPARE(queue.loadingBox(0).currentIndex(), 2);
        QCOMPARE(*queue.preview(0), PageOf(files_[0], current));
        QCOMPARE(*queue.preview(1), PageOf(files_[1], current));
        QVERIFY(!queue.preview(2));
        QCOMPARE(queue.problem(2), QString("Bitmap image is not valid"));
        QVERIFY(!queue.keepBox(2).isEnabled());
        QVERIFY(!queue.keepBox(2).isChecked());

        // A preset fills every setting, its way of loading too; the loading can then be changed alone.
        queue.presetBox(1).setCurrentIndex(PresetIndex(Preset::Photo));
        const OutlineSettings photo = PresetSettings(Preset::Photo);
        QCOMPARE(queue.loadingBox(1).currentIndex(), photo.Loading);
        queue.finishPreviews();
        QCOMPARE(*queue.preview(1), PageOf(files_[1], photo));
        queue.loadingBox(0).setCurrentIndex(1);
        queue.finishPreviews();
        // Only the way of loading differs from what row 0 started with; the preset chosen in row 1
        // must not have reached it.
        OutlineSettings stretched = current;
        stretched.Loading = 1;
        QCOMPARE(*queue.preview(0), PageOf(files_[0], stretched));

        // Row 2 gave no page, so three rows yield two pictures, each with the settings its row has
        // now.
        const std::vector<QueuedPicture> kept = queue.kept();
        QCOMPARE(kept.size(), std::size_t{2});
        QCOMPARE(kept[0].File, files_[0]);
        QVERIFY(kept[0].Settings == stretched);
        QCOMPARE(kept[1].File, files_[1]);
        QVERIFY(kept[1].Settings == photo);
        queue.keepBox(0).setChecked(false);
        QCOMPARE(queue.kept().size(), std::size_t{1});
        QCOMPARE(queue.kept().front().File, files_[1]);
    }

    // "Add all" hands the kept pictures over in order, shows the progress and closes when done.
    void addAllAddsTheKeptPictures() {
        std::vector<QueuedPicture> handed;
        std::vector<int> shown; // the bar's maximum, then its value after each page
        // Starts as true so that the check below also fails if the add is never called.
        bool buttonWhileAdding = true;
        // The callback needs the queue, which does not exist yet when the callback is written, so
        // it goes through this pointer. It must be set before the click.
        BatchQueue* seen = nullptr;
        BatchQueue queue(files_, Defaults(), interaction_,
                         [&](const std::vector<QueuedPicture>& pictures, const AddAllProgress& progress) {
                             handed = pictures;
                             buttonWhileAdding = seen->addAllButton().isEnabled();
                             shown.push_back(seen->progressBar().maximum());
                             for (int made = 1; made <= 2; ++made) {
                                 progress.made(made);
                                 shown.push_back(seen->progressBar().value());
                             }
                             return QString("Added 2 pictures");
                         });
        seen = &queue;
        // The previews are not waited for here, yet the unreadable picture must still be left out.
        // The add runs inside the click, so its results can be checked on the next line.
        queue.addAllButton().click();
        QCOMPARE(handed.size(), std::size_t{2});
        QCOMPARE(handed[0].File, files_[0]);
        QCOMPARE(handed[1].File, files_[1]);
        // Two of the three files are kept, so the maximum is 2, and the bar then follows made(1)
        // and made(2).
        QCOMPARE(shown, (std::vector<int>{2, 1, 2}));
        QVERIFY(!buttonWhileAdding);
        QCOMPARE(queue.result(), int(QDialog::Accepted));
        QCOMPARE(queue.outcome(), QString("Added 2 pictures"));
    }

    // A page with little to colour says so in its row, and "Add all" asks once before adding it; No
    // keeps the queue open with nothing added.
    void littleToColourIsAskedAboutOnce_data() {
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void littleToColourIsAskedAboutOnce() {
        QFETCH(bool, answerYes);
        QImage white(60, 40, QImage::Format_RGB32);
        white.fill(Qt::white);
        const QString blank = dir_.filePath("blank.png");
        QVERIFY(white.save(blank));
        int adds = 0;
        TestInteraction interaction;
        QStringList questions;
        // Answers in place of the user by clicking the button, so no box waits for input. A dialog
        // of another type makes the cast throw.
        interaction.onExecDialog = [&](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            questions << box.text();
            box.button(answerYes ? QMessageBox::Yes : QMessageBox::No)->click();
            return box.result();
        };
        // The same blank file stands in two rows, which are counted and unticked separately.
        BatchQueue queue({blank, files_[0], blank}, Defaults(), interaction,
                         [&](const std::vector<QueuedPicture>&, const AddAllProgress&) {
                             ++adds;
                             return QString("Added");
                         });
        queue.finishPreviews();
        QVERIFY2(queue.pictureText(0).contains("nearly blank"), qPrintable(queue.pictureText(0)));
        QCOMPARE(queue.pictureText(1), QString("a.bmp"));
        QCOMPARE(queue.keptWithLittleToColour(), 2);
        queue.keepBox(2).setChecked(false);
        QCOMPARE(queue.keptWithLittleToColour(), 1);

        queue.addAllButton().click();
        // The unticked row is not counted, so the number is 1, and the single entry shows that the
        // question came once.
        QCOMPARE(questions, QStringList{"1 of the pages have little to colour. Add them anyway?"});
        QCOMPARE(adds, answerYes ? 1 : 0);
        // A dialog that was never closed still has the result Rejected, which is what No leaves.
        QCOMPARE(queue.result(), int(answerYes ? QDialog::Accepted : QDialog::Rejected));
    }

    // Without such a page, nothing is asked.
    void aFinePageIsNotAskedAbout() {
        TestInteraction interaction;
        BatchQueue queue({files_[0]}, Defaults(), interaction,
                         [](const std::vector<QueuedPicture>&, const AddAllProgress&) { return QString(); });
        queue.addAllButton().click();
        QCOMPARE(interaction.shownDialogs, QStringList{});
        QCOMPARE(queue.result(), int(QDialog::Accepted));
    }

    // Cancel while adding tells the add to stop and leaves the queue open; Cancel then closes it.
    void cancelStopsTheAdd() {
        BatchQueue* seen = nullptr;
        int polls = 0;
        BatchQueue queue(files_, Defaults(), interaction_,
                         [&](const std::vector<QueuedPicture>&, const AddAllProgress& progress) {
                             progress.made(1);
                             // Pressed from within the add, as a user would while it runs. The
                             // flag must be up at the first look, so polls stays 0; the limit only
                             // keeps a failure from looping forever.
                             seen->cancelButton().click();
                             while (!progress.cancelled()) {
                                 if (++polls > 10) {
                                     throw std::logic_error("Cancel was not heard");
                                 }
                             }
                             return QString("Cancelled: no picture was added.");
                         });
        seen = &queue;
        // Shown first, since a queue that was never shown would not be visible whether or not it
        // had closed.
        queue.show();
        queue.addAllButton().click();
        QCOMPARE(polls, 0);
        QVERIFY(queue.isVisible());
        QCOMPARE(queue.outcome(), QString("Cancelled: no picture was added."));
        QVERIFY(queue.addAllButton().isEnabled());
        queue.cancelButton().click();
        QVERIFY(!queue.isVisible());
        QCOMPARE(queue.result(), int(QDialog::Rejected));
    }

    // An add that fails shows its message in the error box, once; the queue stays open to try again.
    void failedAddShowsTheMessage() {
        // The other tests use the same interaction_, so messages they may have left are cleared
        // before exactly one is expected.
        interaction_.exceptions.clear();
        BatchQueue queue(files_, Defaults(), interaction_,
                         [](const std::vector<QueuedPicture>&, const AddAllProgress&) -> QString {
                             throw std::runtime_error("Cannot create file /game/images/l_img003.gif");
                         });
        queue.show();
        queue.addAllButton().click();
        QCOMPARE(interaction_.exceptions, QStringList{"Cannot create file /game/images/l_img003.gif"});
        QVERIFY(queue.isVisible());
        QVERIFY(queue.addAllButton().isEnabled());
    }
};

// The queue is made of widgets, which need the full application object that this macro creates.
QTEST_MAIN(BatchQueueTest)
#include "BatchQueueTest.moc"
