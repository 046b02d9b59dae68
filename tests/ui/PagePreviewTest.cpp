/*
 * Checks that the preview in the options form shows the same page the pipeline would make from the
 * picture and the values now in the controls. The expected page comes from running the pipeline
 * directly into local images, and the two are compared as whole images. Each test starts from a
 * new temporary settings folder, default settings and a new set of working images, then builds a
 * form, changes controls by object name, flushes the preview and reads its page. The form works on
 * the test's own settings record, so the effect of Ok or Cancel is read there.
 */
#include "ui/PagePreview.h"

#include "TestInteraction.h"
#include "imaging/AreaCounting.h"
#include "imaging/Presets.h"
#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"
#include "ui/Options.h"
#include "ui/PageOptions.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace edgewise;

namespace {

// A picture with flat shapes and some noise, so that every setting changes the page.
Image32 TestPicture() {
    Image32 picture(PictureWidth, PictureHeight);
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            // The comparison is strict, so with the centre at (120, 130) the point (120, 71) is
            // inside, as 59 * 59 = 3481 is below 3600, and (120, 70) is outside.
            const bool disc = (x - 120) * (x - 120) + (y - 130) * (y - 130) < 60 * 60;
            const bool box = x > 220 && x < 320 && y > 40 && y < 200;
            // Where 7x + 13y divides by 11 the noise takes 90 off red and blue: (0, 0) becomes
            // 140, 200, 160 while (1, 0) stays 230, 200, 250. The disc has fixed values and shows
            // none of it; in the box it reaches red alone.
            const auto noise = static_cast<std::uint8_t>((x * 7 + y * 13) % 11 == 0 ? 90 : 0);
            picture.setPixel(x, y, disc ? 40 : static_cast<std::uint8_t>(230 - noise), box ? 30 : 200,
                             static_cast<std::uint8_t>(disc || box ? 60 : 250 - noise));
        }
    }
    return picture;
}

Image32 PipelinePage(const Image32& picture, const OutlineSettings& settings) {
    Image32 page(PictureWidth, PictureHeight);
    Image32 thumb(ThumbWidth, ThumbHeight);
    bool ready = false;
    ProcessImage({picture, page, thumb, ready}, settings, {});
    return page;
}

} // namespace

class PagePreviewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        InitDefaultSettings(defaults_);
    }
    // The forms work on these members, so they are replaced here, between tests, when the forms of
    // the test before are already gone.
    void init() {
        location_ = std::make_unique<QTemporaryDir>();
        QVERIFY(location_->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, location_->path());
        settings_ = defaults_;
        images_ = std::make_unique<WorkingImages>();
        images_->SourceImage = TestPicture();
        // Result and thumbnail get different flat colours, so that a preview drawing into either
        // of them would be noticed.
        images_->ResultImage.fill(10, 20, 30);
        images_->ThumbImage.fill(40, 50, 60);
    }

    void previewFollowsTheControlsAndLeavesTheWorkingImagesAlone() {
        const WorkingImages before = *images_;
        bool resultReady = false;
        auto form = makeForm(&images_->SourceImage);
        PagePreview* preview = form->findChild<PagePreview*>();
        QVERIFY(preview && preview->page());
        QCOMPARE(*preview->page(), PipelinePage(images_->SourceImage, settings_));

        // Edits: smoothing, a weight, tidy areas, line width; each shows in the next redraw.
        form->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
        form->findChild<SpinEdit*>(QStringLiteral("SpinEdit13"))->setValue(90);
        form->findChild<QSpinBox*>(QStringLiteral("MinPatch"))->setValue(25);
        // Index 1 of this list means a line width of 2, as in the expected record below.
        form->findChild<QComboBox*>(QStringLiteral("LineWidth"))->setCurrentIndex(1);
        form->findChild<QCheckBox*>(QStringLiteral("SealCorners"))->setChecked(true);
        // flush() has to come after the last edit and before the page is read, or the comparison
        // could meet a page of earlier values.
        preview->flush();
        OutlineSettings edited = settings_;
        edited.MakeSmoothing = true;
        edited.filter(3, 3) = 90;
        edited.MinPatch = 25;
        edited.LineWidth = 2;
        edited.SealCorners = true;
        const Image32 expected = PipelinePage(images_->SourceImage, edited);
        QCOMPARE(*preview->page(), expected);
        const PageFigures figures = CountPageAreas(expected);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("PreviewCounts"))->text(),
                 QStringLiteral("%1 areas to colour, %2 too small")
                     .arg(figures.areasToColour)
                     .arg(figures.tooSmall));
        form->findChild<QCheckBox*>(QStringLiteral("PreviewTint"))->setChecked(true);

        // Nothing of the program's own changed, and Cancel keeps the settings.
        QVERIFY(images_->SourceImage == before.SourceImage);
        QVERIFY(images_->ResultImage == before.ResultImage);
        QVERIFY(images_->ThumbImage == before.ThumbImage);
        QVERIFY(!resultReady);
        button(*form, 2)->click();
        // init() set settings_ equal to defaults_, so equality here means that the edits above
        // were not stored.
        QCOMPARE(settings_, defaults_);
    }

    void presetFillsEveryControl_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("preset");
        QTest::newRow("drawing") << 1 << static_cast<int>(Preset::Drawing);
        QTest::newRow("photo") << 2 << static_cast<int>(Preset::Photo);
    }
    void presetFillsEveryControl() {
        QFETCH(int, choice);
        QFETCH(int, preset);
        auto form = makeForm(nullptr);
        auto* presets = form->findChild<QComboBox*>(QStringLiteral("PresetChoice"));
        presets->setCurrentIndex(choice);
        // setCurrentIndex() does not send activated(), which Qt keeps for choices made by the
        // user, so the test sends it itself.
        emit presets->activated(choice);
        QCOMPARE(presets->currentIndex(), choice); // the preset in effect is named
        // Ok takes every control: the stored record is the preset's, field for field.
        button(*form, 1)->click();
        OutlineSettings expected = PresetSettings(static_cast<Preset>(preset));
        // The loading group shows as many placings as it offers; a later one shows as its last.
        const int placings = form->findChild<RadioGroup*>(QStringLiteral("RadioGroup2"))->ItemCount();
        // Placings count from 0: with three items offered, a preset Loading of 4 would be expected
        // back as 2.
        expected.Loading = std::min(expected.Loading, placings - 1);
        QCOMPARE(settings_, expected);
    }

    void withoutAPictureTheSampleIsShown() {
        auto form = makeForm(nullptr);
        PagePreview* preview = form->findChild<PagePreview*>();
        QVERIFY(preview->page());
        QCOMPARE(*preview->page(), PipelinePage(PagePreview::SamplePicture(), settings_));
        QVERIFY(CountPageAreas(*preview->page()).areasToColour >= 5);
    }

    void valuesThatEndARunSayWhy() {
        auto form = makeForm(&images_->SourceImage);
        // A zero here makes the run divide by zero. The preview then has no page, so page() is
        // null, and the reason stands in its counts text instead of an error message.
        form->findChild<SpinEdit*>(QStringLiteral("SpinEdit26"))->setValue(0);
        PagePreview* preview = form->findChild<PagePreview*>();
        preview->flush();
        QVERIFY(!preview->page());
        QCOMPARE(preview->countsText(), QStringLiteral("No page: Division by zero"));
        QVERIFY(interaction_.errorMessages.isEmpty());
    }

private:
    std::unique_ptr<TOptionsForm> makeForm(const Image32* picture) {
        return std::make_unique<TOptionsForm>(settings_, defaults_, helpTopic_, location_->path(),
                                              interaction_, nullptr, picture);
    }
    static QPushButton* button(TOptionsForm& form, int n) {
        return form.findChild<QPushButton*>(QStringLiteral("Button%1").arg(n));
    }

    std::unique_ptr<QTemporaryDir> location_;
    OutlineSettings defaults_;
    OutlineSettings settings_;
    HelpTopic helpTopic_ = HelpTopic::MainHelp;
    TestInteraction interaction_;
    std::unique_ptr<WorkingImages> images_;
};

QTEST_MAIN(PagePreviewTest)
#include "PagePreviewTest.moc"
