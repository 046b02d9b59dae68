/*
 * Checks the outline pipeline from end to end by comparing outcomes, images and the callback log
 * with values worked out in advance. A run makes three passes over the 355 columns, for smoothing,
 * posterisation and filter, and after a column it reports progress, pumps and polls for a stop.
 * Poll numbers 1 to 1065 therefore name places in a run: tests use them to stop it, to change
 * settings halfway, or to tell in which pass an error arose. Pictures and settings go into the
 * fixture before its run() call, and the checks read the same fixture afterwards.
 */
#include "PipelineFixture.h"
#include "PlainPipeline.h"

#include <QPoint>
#include <QTest>
#include <algorithm>
#include <limits>
#include <set>

using namespace edgewise;
using edgewise::testing::PipelineRun;

namespace {

using PointSet = std::set<std::pair<int, int>>;

// The black pixels of an outline; fails the test if a pixel is neither black nor white.
PointSet BlackPixels(const Image32& outline) {
    PointSet black;
    for (int y = 0; y < outline.height(); ++y) {
        for (int x = 0; x < outline.width(); ++x) {
            if (testing::IsBlack(outline, x, y)) {
                black.insert({x, y});
            } else if (!testing::IsWhite(outline, x, y)) {
                // qFatal ends the program. QVERIFY does not fit here, since by default it expands
                // to a bare return and this function returns a value.
                qFatal("pixel (%d, %d) is neither black nor white", x, y);
            }
        }
    }
    return black;
}

PointSet Corners() {
    return {{0, 0}, {354, 0}, {0, 264}, {354, 264}};
}

// Leaves a kernel that looks at one pixel, so neighbours have no influence on the filter value.
// The indices of filter() run from 1 to 5, which puts the centre at (3, 3).
void UseCentreWeightOnly(OutlineSettings& settings, std::int32_t weight) {
    settings.Filter.fill(0);
    settings.filter(3, 3) = weight;
}

} // namespace

class TestPipeline : public QObject {
    Q_OBJECT

private slots:
    void reportsPumpsAndPollsAfterEveryColumn() {
        PipelineRun run;
        QCOMPARE(*run.run().outcome, RunOutcome::Completed);
        // 3 passes of 355 columns make 1065 columns, with three log entries for each. The size has
        // to be checked before the loop, which also reads entries i + 1 and i + 2.
        QCOMPARE(run.log.size(), std::size_t{3 * 1065});

        std::vector<int> progress;
        for (std::size_t i = 0; i < run.log.size(); i += 3) {
            QCOMPARE(run.log[i].call, PipelineRun::Progress);
            QCOMPARE(run.log[i + 1].call, PipelineRun::Pump);
            QCOMPARE(run.log[i + 2].call, PipelineRun::Poll);
            progress.push_back(run.log[i].progress);
        }
        for (int pass = 0; pass < 3; ++pass) {
            const int first = pass * 355;
            QCOMPARE(progress[first], 33 * pass);
            QCOMPARE(progress[first + 354], 33 * pass + 33);
            for (int x = 0; x < 355; ++x) {
                // In pass 1, column 0 gives 1 * 33 / 355 + 33 = 33 and column 354 gives 33 + 33 =
                // 66, the value the next pass starts from.
                QCOMPARE(progress[first + x], (x + 1) * 33 / 355 + 33 * pass);
            }
        }
        // Column 9 gives 330 / 355 = 0 and column 10 gives 363 / 355 = 1, so the first 1 stands at
        // index 10.
        QCOMPARE(std::find(progress.begin(), progress.end(), 1) - progress.begin(), 10);
        QCOMPARE(progress.back(), 99);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    }

    // A uniform picture has no edges, so an outline can only come from the darkening that
    // smoothing causes at the picture's border. With 2 levels this shows at the four corners; with
    // 3 or 4 levels, or without smoothing, nothing may turn black.
    void uniformPictures_data() {
        QTest::addColumn<int>("grey");
        QTest::addColumn<bool>("smoothing");
        QTest::addColumn<int>("converting");
        QTest::addColumn<bool>("cornersBlack");
        QTest::newRow("white smoothed, 2 levels") << 255 << true << 2 << true;
        QTest::newRow("white smoothed, 3 levels") << 255 << true << 3 << false;
        QTest::newRow("white smoothed, 4 levels") << 255 << true << 4 << false;
        QTest::newRow("white unsmoothed") << 255 << false << 2 << false;
        QTest::newRow("black unsmoothed") << 0 << false << 2 << false;
        QTest::newRow("grey unsmoothed") << 140 << false << 3 << false;
    }
    void uniformPictures() {
        QFETCH(int, grey);
        QFETCH(bool, smoothing);
        QFETCH(int, converting);
        QFETCH(bool, cornersBlack);
        PipelineRun run;
        const auto value = static_cast<std::uint8_t>(grey);
        run.images.SourceImage.fill(value, value, value);
        run.settings.MakeSmoothing = smoothing;
        run.settings.Converting = converting;
        QCOMPARE(*run.run().outcome, RunOutcome::Completed);
        QVERIFY(run.resultReady);
        QCOMPARE(BlackPixels(run.images.ResultImage), cornersBlack ? Corners() : PointSet{});
    }

    // The outline falls on the dark side of an edge: white pixels just outside the square, such as
    // (99, 50), must stay white. The ring has 10 * 10 - 8 * 8 = 36 pixels.
    void blackSquareGivesItsOutermostRing() {
        PipelineRun run;
        for (int x = 100; x < 110; ++x) {
            for (int y = 50; y < 60; ++y) {
                run.images.SourceImage.setPixel(x, y, 0, 0, 0);
            }
        }
        run.run();
        PointSet ring;
        for (int x = 100; x < 110; ++x) {
            for (int y = 50; y < 60; ++y) {
                if (x == 100 || x == 109 || y == 50 || y == 59) {
                    ring.insert({x, y});
                }
            }
        }
        QCOMPARE(ring.size(), std::size_t{36});
        QCOMPARE(BlackPixels(run.images.ResultImage), ring);
    }

    // A difference in one channel is enough for an outline. The dark side turns black here too:
    // the eight neighbours do, the red pixel itself does not.
    void singleRedPixelBlackensItsNeighbours() {
        PipelineRun run;
        run.images.SourceImage.fill(0, 0, 0);
        run.images.SourceImage.setPixel(200, 100, 255, 0, 0);
        run.run();
        PointSet neighbours;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx != 0 || dy != 0) {
                    neighbours.insert({200 + dx, 100 + dy});
                }
            }
        }
        QCOMPARE(BlackPixels(run.images.ResultImage), neighbours);
    }

    // One pixel of value v, a single centre weight and Converting 0: the pixel's filter value is
    // weight * v div Scale + Offset, every other pixel gets 0 div Scale + Offset.
    void divisionTruncatesTowardZero_data() {
        // The rows for -7 / 2 and 7 / -2 tell truncation from rounding down: -3 gives 258 - 3 =
        // 255, white, while rounding down would give -4 and 254, black. The rows with quotient -4
        // show that the pixel can turn black at all.
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("white");
        // Offset 258: white exactly when the quotient is at least -3.
        QTest::newRow("-7 / 2 is -3") << -1 << 2 << 7 << true;
        QTest::newRow("-8 / 2 is -4") << -1 << 2 << 8 << false;
        QTest::newRow("7 / -2 is -3") << 1 << -2 << 7 << true;
        QTest::newRow("9 / -2 is -4") << 1 << -2 << 9 << false;
        QTest::newRow("-7 / -2 is 3") << -1 << -2 << 7 << true;
    }
    void divisionTruncatesTowardZero() {
        QFETCH(int, weight);
        QFETCH(int, scale);
        QFETCH(int, value);
        QFETCH(bool, white);
        PipelineRun run;
        run.images.SourceImage.fill(0, 0, 0);
        const auto channel = static_cast<std::uint8_t>(value);
        run.images.SourceImage.setPixel(10, 10, channel, channel, channel);
        run.settings.Converting = 0;
        UseCentreWeightOnly(run.settings, weight);
        run.settings.Scale = scale;
        // Pixels of value 0 give 0 / Scale + 258 = 258, so the background stays white with every
        // Scale in the table.
        run.settings.Offset = 258;
        run.run();
        const PointSet expected = white ? PointSet{} : PointSet{{10, 10}};
        QCOMPARE(BlackPixels(run.images.ResultImage), expected);
    }

    // All 25 weights 1 on a picture of value 1: each sum is the number of window positions inside
    // the picture, and Offset 255 - k makes a pixel white exactly when that number is at least k.
    void borderWindowsUseOnlyPositionsInside_data() {
        // Along one axis the window has 3 positions inside at index 0, 4 at index 1 and 5 from
        // index 2 on, so the possible products are 9, 12, 15, 16, 20 and 25. With 9 needed no
        // pixel turns black; with 10 just the corners do, as 9 + 245 = 254; with 25 only pixels
        // two or more steps from the border stay white.
        QTest::addColumn<int>("needed");
        for (const int needed : {9, 10, 15, 16, 20, 21, 25}) {
            QTest::addRow("%d positions", needed) << needed;
        }
    }
    void borderWindowsUseOnlyPositionsInside() {
        QFETCH(int, needed);
        PipelineRun run;
        run.images.SourceImage.fill(1, 1, 1);
        run.settings.Converting = 0;
        run.settings.Filter.fill(1);
        run.settings.Offset = 255 - needed;
        run.run();
        const auto inside = [](int at, int size) {
            int count = 0;
            for (int d = -2; d <= 2; ++d) {
                count += at + d >= 0 && at + d < size;
            }
            return count;
        };
        PointSet expected;
        for (int x = 0; x < 355; ++x) {
            for (int y = 0; y < 265; ++y) {
                if (inside(x, 355) * inside(y, 265) < needed) {
                    expected.insert({x, y});
                }
            }
        }
        QCOMPARE(BlackPixels(run.images.ResultImage), expected);
    }

    void thumbComesFromTheSmoothedPicture() {
        PipelineRun run; // white picture, smoothing off
        run.images.ThumbImage.fill(1, 2, 3);
        // A black pixel under the centre of cell (0, 0): smoothing spreads it to its neighbours.
        run.images.SourceImage.setPixel(2, 2, 0, 0, 0);
        run.run();
        const Image32& thumb = run.images.ThumbImage;
        QCOMPARE(thumb.red(0, 0), 226); // 8 x 255 / 9, although the unsmoothed pixel is black
        QCOMPARE(thumb.blue(0, 0), 226);
        QCOMPARE(thumb.red(1, 0), 255);
    }

    // The smoothing darkens the picture's edge; the small picture samples cell centres, so a
    // uniform picture gives a uniform small picture, without a darker first row or column.
    void uniformPictureGivesUniformThumb() {
        PipelineRun run;
        run.settings.MakeSmoothing = true;
        run.images.SourceImage.fill(90, 140, 200);
        run.run();
        Image32 expected(ThumbWidth, ThumbHeight);
        expected.fill(90, 140, 200);
        QVERIFY(run.images.ThumbImage == expected);
    }

    void sharedImagesChangeOnlyAtCompletion() {
        PipelineRun run;
        run.images.SourceImage.fill(0, 0, 0);
        run.images.ResultImage.fill(9, 9, 9);
        run.images.ThumbImage.fill(9, 9, 9);
        run.resultReady = true; // an earlier result stays as it is during the run
        const WorkingImages before = run.images;
        bool changedEarly = false;
        // The pump runs after a column in all three passes, so this looks at the shared images
        // throughout the run. The flag collects what it finds, because a QVERIFY in here would
        // leave only the lambda and not the test.
        run.duringPump = [&](PipelineRun& r) {
            changedEarly = changedEarly || !r.resultReady || !(r.images.ResultImage == before.ResultImage) ||
                           !(r.images.ThumbImage == before.ThumbImage);
        };
        run.run();
        QVERIFY(!changedEarly);
        // A black picture gives a white outline and a black small picture. Both differ from the
        // fill of 9, which shows that completion replaced them.
        QVERIFY(testing::IsWhite(run.images.ResultImage, 0, 0));
        QVERIFY(testing::IsBlack(run.images.ThumbImage, 0, 0));
        QVERIFY(run.images.SourceImage == before.SourceImage);
    }

    // Polls 1 to 355 belong to smoothing, 356 to 710 to posterisation and 711 to 1065 to the
    // filter, so 900 follows the filter's column 189. At 1065 all columns are done, yet a stop
    // still discards them. resultReady takes both values because a stopped run must leave the flag
    // as it was, not clear it.
    void stopDiscardsTheRun_data() {
        QTest::addColumn<int>("stopAtPoll");
        QTest::addColumn<bool>("resultReady");
        QTest::newRow("first smoothing column") << 1 << false;
        QTest::newRow("last smoothing column") << 355 << true;
        QTest::newRow("first posterisation column") << 356 << false;
        QTest::newRow("middle of the filter") << 900 << true;
        QTest::newRow("very last poll") << 1065 << false;
    }
    void stopDiscardsTheRun() {
        QFETCH(int, stopAtPoll);
        QFETCH(bool, resultReady);
        PipelineRun run;
        run.images.ResultImage.fill(7, 8, 9);
        run.images.ThumbImage.fill(7, 8, 9);
        run.resultReady = resultReady;
        const WorkingImages before = run.images;
        run.stopAtPoll = stopAtPoll;
        QCOMPARE(*run.run().outcome, RunOutcome::Stopped);
        QCOMPARE(run.polls, stopAtPoll);
        QCOMPARE(run.log.size(), std::size_t(3 * stopAtPoll)); // nothing after the poll that stopped
        QCOMPARE(run.resultReady, resultReady);
        QVERIFY(run.images.ResultImage == before.ResultImage);
        QVERIFY(run.images.ThumbImage == before.ThumbImage);
    }

    void filterChangeAppliesToTheRemainingColumns() {
        PipelineRun run; // black picture: every channel 0 - 0 + 300
        run.images.SourceImage.fill(0, 0, 0);
        run.duringPump = [](PipelineRun& r) {
            // The pump comes just before its poll, so polls + 1 is the number of the poll that
            // follows. This matches once, after column 99 of the filter pass, and Offset 0 then
            // holds from column 100 on.
            if (r.polls + 1 == PipelineRun::pollAfter(2, 99)) {
                r.settings.Offset = 0;
            }
        };
        run.run();
        for (int x : {0, 99, 100, 354}) {
            QCOMPARE(testing::IsWhite(run.images.ResultImage, x, 7), x < 100);
        }
        QCOMPARE(BlackPixels(run.images.ResultImage).size(), std::size_t{255 * 265});
    }

    void convertingChangeAppliesToTheRemainingColumns() {
        PipelineRun run;
        run.images.SourceImage.fill(100, 100, 100);
        // With one centre weight a pixel depends on its own level only; a wider kernel would mix
        // the two levels around columns 199 and 200.
        UseCentreWeightOnly(run.settings, 1);
        // Level 0 gives 0 + 170 = 170, black, and level 85 gives 85 + 170 = 255, white.
        run.settings.Offset = 255 - 85; // white exactly when the level is at least 85
        run.duringPump = [](PipelineRun& r) {
            if (r.polls + 1 == PipelineRun::pollAfter(1, 199)) {
                r.settings.Converting = 3; // 100 -> 85 instead of 0
            }
        };
        run.run();
        for (int x : {0, 199, 200, 354}) {
            QCOMPARE(testing::IsWhite(run.images.ResultImage, x, 100), x >= 200);
        }
    }

    // The smoothing pass is made whether or not the option is set; MakeSmoothing decides which
    // picture posterisation takes. The choice falls after the pump of poll 355 and before that of
    // poll 356, so a change during the last smoothing pump still counts and one during the first
    // posterisation pump comes too late.
    void makeSmoothingIsReadAfterTheSmoothingPass_data() {
        QTest::addColumn<int>("changeAtPoll");
        QTest::addColumn<bool>("cornersBlack");
        QTest::newRow("during smoothing") << 1 << true;
        QTest::newRow("last smoothing poll") << 355 << true;
        QTest::newRow("during posterisation") << 356 << false;
    }
    void makeSmoothingIsReadAfterTheSmoothingPass() {
        QFETCH(int, changeAtPoll);
        QFETCH(bool, cornersBlack);
        PipelineRun run; // white picture: smoothed, only its corners end up black
        run.duringPump = [changeAtPoll](PipelineRun& r) {
            if (r.polls + 1 == changeAtPoll) {
                r.settings.MakeSmoothing = true;
            }
        };
        run.run();
        QCOMPARE(BlackPixels(run.images.ResultImage), cornersBlack ? Corners() : PointSet{});
    }

    // Each row: a uniform picture, a kernel (the defaults, or one centre weight), Converting, Scale,
    // Offset; the expected error ("" for a run that completes) and the number of polls before it.
    void arithmeticErrorsEndTheRun_data() {
        // The poll count tells where an error arose: 355 means the first posterisation column and
        // 710 the first filter column, since the error comes before that column's own poll.
        QTest::addColumn<int>("grey");
        QTest::addColumn<int>("centreWeight"); // 0: the default kernel
        QTest::addColumn<int>("converting");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("polls");
        const int intMin = std::numeric_limits<int>::min();
        const int intMax = std::numeric_limits<int>::max();
        const QString overflow = "Integer overflow";
        const QString none;
        // 255 * 8421505 = 2147483775 is past the largest int, 2147483647. 255 * 8421504 =
        // 2147483520 fits with 127 to spare, so an Offset of 128 is one too much.
        QTest::newRow("weight 8421505 on 255") << 255 << 8421505 << 0 << 1 << 0 << overflow << 710;
        QTest::newRow("weight -8421505 on 255") << 255 << -8421505 << 0 << 1 << 0 << overflow << 710;
        QTest::newRow("weight 8421504 on 255") << 255 << 8421504 << 0 << 1 << 0 << none << 1065;
        QTest::newRow("weight 8421504 then Offset") << 255 << 8421504 << 0 << 1 << 128 << overflow << 710;
        // 128 * -2^24 is exactly -2^31, which fits. Divided by -1 it would be 2^31, which does
        // not.
        QTest::newRow("-2^31 div -1") << 128 << -(1 << 24) << 0 << -1 << 0 << overflow << 710;
        QTest::newRow("-2^31 div 1") << 128 << -(1 << 24) << 0 << 1 << 0 << none << 1065;
        QTest::newRow("Offset leaves 32 bits") << 255 << 0 << 2 << 1 << intMax << overflow << 710;
        QTest::newRow("Offset -2^31 on sum 0") << 0 << 0 << 2 << 1 << intMin << none << 1065;
        QTest::newRow("Converting 8421505 on white") << 255 << 0 << 8421505 << 1 << 300 << overflow << 355;
        QTest::newRow("Converting 8421505 on black") << 0 << 0 << 8421505 << 1 << 300 << none << 1065;
        QTest::newRow("Converting 8421504 on white") << 255 << 0 << 8421504 << 1 << 300 << none << 1065;
        QTest::newRow("Converting 2e9 on black") << 0 << 0 << 2000000000 << 1 << 300 << none << 1065;
        QTest::newRow("Converting 2e9 on 1") << 1 << 0 << 2000000000 << 1 << 300 << overflow << 355;
        QTest::newRow("Scale 0") << 255 << 0 << 2 << 0 << 300 << "Division by zero" << 710;
        // The sum is formed before the division, so its overflow is reported and Scale 0 is not
        // reached.
        QTest::newRow("Scale 0, overflowing sum") << 255 << 8421505 << 0 << 0 << 0 << overflow << 710;
        QTest::newRow("Scale -1") << 255 << 0 << 2 << -1 << 300 << none << 1065;
        QTest::newRow("Scale -1, negative weight") << 200 << -3 << 0 << -1 << 0 << none << 1065;
        // -2147483520 - 128 = -2147483648 still fits and one less does not, as the int range
        // reaches one further below zero than above it.
        QTest::newRow("weight -8421504 on 255") << 255 << -8421504 << 0 << 1 << 0 << none << 1065;
        QTest::newRow("weight -8421504 then Offset -128")
            << 255 << -8421504 << 0 << 1 << -128 << none << 1065;
        QTest::newRow("weight -8421504 then Offset -129")
            << 255 << -8421504 << 0 << 1 << -129 << overflow << 710;
        QTest::newRow("Offset INT_MAX on a positive sum") << 1 << 1 << 0 << 1 << intMax << overflow << 710;
        QTest::newRow("Offset INT_MAX on sum 0") << 0 << 1 << 0 << 1 << intMax << none << 1065;
    }
    void arithmeticErrorsEndTheRun() {
        QFETCH(int, grey);
        QFETCH(int, centreWeight);
        QFETCH(int, converting);
        QFETCH(int, scale);
        QFETCH(int, offset);
        QFETCH(QString, error);
        QFETCH(int, polls);
        PipelineRun run;
        const auto value = static_cast<std::uint8_t>(grey);
        run.images.SourceImage.fill(value, value, value);
        if (centreWeight != 0) {
            UseCentreWeightOnly(run.settings, centreWeight);
        }
        run.settings.Converting = converting;
        run.settings.Scale = scale;
        run.settings.Offset = offset;
        run.images.ResultImage.fill(1, 2, 3);
        run.images.ThumbImage.fill(4, 5, 6);
        // An earlier result is marked as ready, so the checks below can tell whether a failed run
        // keeps both the flag and the pictures.
        run.resultReady = true;
        const WorkingImages before = run.images;

        // The copy has to come before the first run, which changes the fixture's poll count and
        // may change its images.
        PipelineRun plainRun = run;
        const PipelineRun::Result result = run.run();
        QCOMPARE(QString::fromStdString(result.error), error);
        QCOMPARE(run.polls, polls);
        // The plain step-by-step version ends the same way, with the same pixels.
        const PipelineRun::Result plainResult = plainRun.run(&plain::PlainProcessImage);
        QCOMPARE(plainResult.error, result.error);
        QVERIFY(plainRun.images.ResultImage == run.images.ResultImage);
        QVERIFY(plainRun.images.ThumbImage == run.images.ThumbImage);
        if (error.isEmpty()) {
            QCOMPARE(*result.outcome, RunOutcome::Completed);
        } else {
            QVERIFY(run.resultReady);
            QVERIFY(run.images.ResultImage == before.ResultImage);
            QVERIFY(run.images.ThumbImage == before.ThumbImage);
        }
    }

    // At a pixel the sums come before the division: with Scale 0 the first pixel of the column
    // decides between the two errors, even when a later pixel's sum would overflow.
    void scaleZeroFailsAtTheFirstPixelOfTheColumn() {
        PipelineRun run;
        run.images.SourceImage.fill(0, 0, 0);
        // Pixel (0, 0) has sum 0 and fails at the division. This pixel would give 255 * 8421505
        // and overflow, so code that added up a whole column before dividing would report the
        // other error.
        run.images.SourceImage.setPixel(0, 5, 255, 255, 255);
        run.settings.Converting = 0;
        UseCentreWeightOnly(run.settings, 8421505);
        run.settings.Scale = 0;
        QCOMPARE(run.run().error, std::string("Division by zero"));
    }

    void errorsAreStandardExceptions() {
        WorkingImages images;
        bool resultReady = false;
        OutlineSettings settings;
        InitDefaultSettings(settings);
        const PipelineImages shared{images.SourceImage, images.ResultImage, images.ThumbImage, resultReady};
        // On a black picture this value does not overflow, so the check relies on a new
        // WorkingImages having a SourceImage that is not black.
        settings.Converting = 8421505;
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, ProcessImage(shared, settings, {}));
        // Converting has to go back to 2, because posterisation runs before the filter and its
        // overflow would end the run before Scale is used. As overflow_error derives from
        // runtime_error, the next check would accept it.
        settings.Converting = 2;
        settings.Scale = 0;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ProcessImage(shared, settings, {}));
    }
};

// The runs need no application object. The .moc include is needed because a class with Q_OBJECT is
// declared in a .cpp file.
QTEST_APPLESS_MAIN(TestPipeline)
#include "tst_pipeline.moc"
