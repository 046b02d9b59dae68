/*
 * Checks the dialog geometry functions against rectangles worked out by hand. Sizes go in and
 * rectangles or points come out, so no widget is made and the tests run without an application
 * object. The three options tests share one example input; the others pass their sizes directly.
 * Halves are expected to be truncated, so a change in rounding shows up as a one-pixel difference.
 */
#include "ui/DialogLayouts.h"

#include <QTest>

using namespace edgewise;

class DialogLayoutsTest : public QObject {
    Q_OBJECT

private slots:
    void optionsGridSpacesEditsEvenly();
    void optionsScaleRowIsCentredUnderTheGrid();
    void optionsButtonsAndCheckBox();
    void agreeButtonsSitLeftOfCentre();
    void helpButtonsFlankTheCentre();
    void aboutLabelSitsInTheUpperPart();
    void centredOrigin_data();
    void centredOrigin();
    void clientSizeLeavesOutTheFrame();
};

namespace {

// The client size is that of a 420 x 450 window inside the frame used in
// clientSizeLeavesOutTheFrame. The check box size is not set here and stays as the input struct
// initialises it.
OptionsLayout ExampleOptionsLayout() {
    OptionsLayoutInput input;
    input.client = {414, 423};
    input.label1 = {40, 13};
    input.label2 = {45, 13};
    return LayOutOptionsForm(input);
}

} // namespace

void DialogLayoutsTest::optionsGridSpacesEditsEvenly() {
    const OptionsLayout layout = ExampleOptionsLayout();
    // The three bands stack without gaps, the second radio group on top: 0 + 70 = 70, 70 + 50 =
    // 120.
    QCOMPARE(layout.radioGroup2, QRect(0, 0, 414, 70));
    QCOMPARE(layout.radioGroup1, QRect(0, 70, 414, 50));
    QCOMPARE(layout.groupBox1, QRect(0, 120, 414, 210));

    // A group box of 414 x 210 with 70 x 26 edits: gaps of 10 across and 5 down.
    const int lefts[] = {10, 90, 170, 250, 330};
    const int tops[] = {20, 51, 82, 113, 144};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Edits are numbered row by row: row 1, column 2 is index 7 and stands at (170, 51).
            const QRect edit = layout.spinEdits[row * 5 + column];
            QCOMPARE(edit, QRect(lefts[column], tops[row], 70, 26));
        }
    }
}

void DialogLayoutsTest::optionsScaleRowIsCentredUnderTheGrid() {
    const OptionsLayout layout = ExampleOptionsLayout();
    // Row width 40 + 5 + 70 + 30 + 45 + 5 + 60 = 255, centred in 414.
    QCOMPARE(layout.label1, QRect(79, 184, 40, 13));
    // From the left edge (414 - 255) / 2 = 79, this edit starts at 79 + 40 + 5 = 124. The 13 px
    // labels sit 6 px lower than the 26 px edits to be centred on them.
    QCOMPARE(layout.spinEdits[25], QRect(124, 178, 70, 26));
    QCOMPARE(layout.label2, QRect(224, 184, 45, 13));
    QCOMPARE(layout.spinEdits[26], QRect(274, 178, 60, 26));
}

void DialogLayoutsTest::optionsButtonsAndCheckBox() {
    const OptionsLayout layout = ExampleOptionsLayout();
    // Four buttons of 100 and three gaps of 2 take 406, which leaves 4 px on either side of 414.
    const int lefts[] = {4, 106, 208, 310};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(layout.buttons[i], QRect(lefts[i], 383, 100, 30));
    }
    QCOMPARE(layout.checkBox1, QRect(22, 340, 369, 17));
}

void DialogLayoutsTest::agreeButtonsSitLeftOfCentre() {
    const AgreeLayout layout = LayOutAgreeForm({592, 433});
    // This button straddles the centre, 592 / 2 - 50 = 246, and the other ends 10 px before it.
    QCOMPARE(layout.button2, QRect(246, 393, 100, 30));
    QCOMPARE(layout.button1, QRect(136, 393, 100, 30));
    QCOMPARE(layout.memo1, QRect(0, 0, 592, 383));
}

void DialogLayoutsTest::helpButtonsFlankTheCentre() {
    const HelpLayout layout = LayOutHelpForm({473, 293});
    // Half the client width is 236, truncated.
    QCOMPARE(layout.button2, QRect(94, 251, 122, 32));
    // Each button keeps 20 px from the centre: 236 + 20 = 256, and on the left 236 - 20 - 122 =
    // 94.
    QCOMPARE(layout.button1, QRect(256, 251, 122, 32));
    QCOMPARE(layout.memo1, QRect(3, 0, 467, 241));
}

void DialogLayoutsTest::aboutLabelSitsInTheUpperPart() {
    const AboutLayout layout = LayOutAboutForm({552, 213}, 16);
    QCOMPARE(layout.button1, QRect(238, 178, 75, 25));
    QCOMPARE(layout.groupBox1, QRect(0, 0, 552, 168));
    // g = (168 - 4 x 16) / 7 = 14; the label's top is 3 g.
    QCOMPARE(layout.rxLabel1, QRect(5, 42, 542, 16));
}

void DialogLayoutsTest::centredOrigin_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("origin");
    // The origin is the screen's corner plus half the spare room: (1024 - 420) / 2 = 302 and (768
    // - 450) / 2 = 159.
    QTest::newRow("options") << QRect(0, 0, 1024, 768) << QSize(420, 450) << QPoint(302, 159);
    QTest::newRow("odd remainder truncates") << QRect(0, 0, 1023, 767) << QSize(600, 460) << QPoint(211, 153);
    // The screen's own offset counts: 1920 + (1280 - 560) / 2 = 2280.
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(560, 240) << QPoint(2280, 392);
    // A negative origin is expected and not clamped: (400 - 480) / 2 = -40, so the window
    // overhangs equally on both sides.
    QTest::newRow("screen smaller than the window")
        << QRect(0, 0, 400, 300) << QSize(480, 320) << QPoint(-40, -10);
}

void DialogLayoutsTest::centredOrigin() {
    QFETCH(QRect, screen);
    QFETCH(QSize, outer);
    QFETCH(QPoint, origin);
    QCOMPARE(CentredOrigin(screen, outer), origin);
}

void DialogLayoutsTest::clientSizeLeavesOutTheFrame() {
    // The margins are left, top, right, bottom: 420 - 3 - 3 = 414 and 450 - 24 - 3 = 423.
    QCOMPARE(ClientSizeForOuter({420, 450}, QMargins(3, 24, 3, 3)), QSize(414, 423));
    QCOMPARE(ClientSizeForOuter({420, 450}, QMargins()), QSize(420, 450));
}

QTEST_APPLESS_MAIN(DialogLayoutsTest)
#include "DialogLayoutsTest.moc"
