// Judging a page over the picture's own area, and the choices tried on a page that is no page.
#include "imaging/ImageSource.h"
#include "pipeline/PageAdvice.h"
#include "imaging/PageVerdict.h"
#include "pipeline/Pipeline.h"
#include "imaging/Placement.h"
#include "imaging/WorkingImages.h"

#include <QTest>
#include <algorithm>

using namespace edgewise;

namespace {

// The smallest rectangle of the page that is not white after placing a black picture.
PageArea NonWhiteArea(const Image32& page) {
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.red(x, y) != 255) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

Image32 Filled(int width, int height, std::uint8_t grey) {
    Image32 picture(width, height);
    picture.fill(grey, grey, grey);
    return picture;
}

} // namespace

Q_DECLARE_METATYPE(edgewise::OutlineSettings)

class TestPageAdvice : public QObject {
    Q_OBJECT

private slots:
    // The area PictureArea names is exactly what the placement covers, bands and odd pixels included.
    void pictureAreaIsWhatThePlacementCovers_data() {
        QTest::addColumn<int>("loading");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(800, 400), QSize(400, 800), QSize(4000, 3000), QSize(356, 265),
                                 QSize(100, 50), QSize(1, 1000), QSize(355, 265)}) {
            for (const int loading : {0, 2}) {
                QTest::addRow("%s %dx%d", loading == 0 ? "cut" : "fit", size.width(), size.height())
                    << loading << size;
            }
        }
    }
    void pictureAreaIsWhatThePlacementCovers() {
        QFETCH(int, loading);
        QFETCH(QSize, size);
        ImageSource picture(Filled(size.width(), size.height(), 0));
        Image32 page(PictureWidth, PictureHeight); // white
        PlacementFor(loading)(picture, page);
        QCOMPARE(PictureArea({size.width(), size.height()}, loading, PictureWidth, PictureHeight),
                 NonWhiteArea(page));
    }

    // A grey photo under the Drawing preset is one level: only the border with Fit's bands draws a
    // line, and that does not count.
    void fitBandsDoNotCountAsLines() {
        const OutlineSettings drawing = PresetSettings(Preset::Drawing);
        ImageSource picture(Filled(800, 300, 120));
        Image32 page(PictureWidth, PictureHeight);
        FitPlacement(picture, page);
        Image32 outline(PictureWidth, PictureHeight);
        Image32 thumb(ThumbWidth, ThumbHeight);
        bool ready = false;
        ProcessImage({page, outline, thumb, ready}, drawing, {});

        const PageVerdict whole = JudgePage(outline, {0, 0, PictureWidth, PictureHeight});
        QVERIFY2(whole.kind == PageKind::Fine, "the band's border alone would pass for a page");
        const PageVerdict own = JudgePageOf(outline, {800, 300}, drawing);
        QCOMPARE(own.kind, PageKind::NearlyBlank);
        QCOMPARE(own.blackPixels, 0LL);
    }

    // Never the settings in use, nor a way or a level already set; clean lines have no levels.
    void choicesNeverRepeatWhatIsSet_data() {
        QTest::addColumn<OutlineSettings>("current");
        OutlineSettings builtIn;
        InitDefaultSettings(builtIn);
        OutlineSettings oddLoading = builtIn;
        oddLoading.Loading = 7; // stretches
        QTest::newRow("built-in") << builtIn;
        QTest::newRow("loading 7") << oddLoading;
        QTest::newRow("drawing") << PresetSettings(Preset::Drawing);
        QTest::newRow("photo") << PresetSettings(Preset::Photo);
        QTest::newRow("clean photo") << PresetSettings(Preset::CleanPhoto);
    }
    void choicesNeverRepeatWhatIsSet() {
        QFETCH(OutlineSettings, current);
        const std::vector<PageChoice> choices = ChoicesToTry(current);
        QVERIFY(!choices.empty());
        for (const PageChoice& choice : choices) {
            QVERIFY(!(choice.settings == current));
            if (choice.kind == PageChoice::Kind::Loading) {
                QVERIFY(PlacementFor(choice.value) != PlacementFor(current.Loading));
            }
            if (choice.kind == PageChoice::Kind::Converting) {
                QVERIFY(current.Outline != OutlineCleanLines);
                QVERIFY(choice.value != current.Converting);
            }
        }
        QCOMPARE(choices.front().kind, PageChoice::Kind::Preset); // presets first
    }
};

QTEST_MAIN(TestPageAdvice)
#include "tst_pageadvice.moc"
