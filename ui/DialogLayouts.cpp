/*
 * Computes dialog rectangles from sizes alone, without touching a widget. Each layout starts from
 * fixed heights or from the button row at the bottom and gives the rest to the main area.
 * Rectangles inside a group box are relative to that box, the others to the dialog's client area.
 * Nothing is clamped, so a client too small for its contents gives negative gaps or sizes.
 */
#include "DialogLayouts.h"

namespace edgewise {

namespace {

// One past the last row, where a neighbour starts: top 0 and height 70 give 70, while
// QRect::bottom() would give 69.
int Bottom(const QRect& r) {
    return r.top() + r.height();
}
int Right(const QRect& r) {
    return r.left() + r.width();
}

} // namespace

// Adding the screen's own corner keeps the window on that screen when it does not start at 0, 0. A
// window larger than the screen gets a corner outside it.
QPoint CentredOrigin(const QRect& screen, QSize outer) {
    return {screen.left() + (screen.width() - outer.width()) / 2,
            screen.top() + (screen.height() - outer.height()) / 2};
}

QSize ClientSizeForOuter(QSize outer, const QMargins& frame) {
    return {outer.width() - frame.left() - frame.right(), outer.height() - frame.top() - frame.bottom()};
}

OptionsLayout LayOutOptionsForm(const OptionsLayoutInput& in) {
    constexpr int columns = 5;
    constexpr int rows = 5;
    OptionsLayout out;
    const int clientWidth = in.client.width();
    out.radioGroup2 = QRect(0, 0, clientWidth, 70);
    out.radioGroup1 = QRect(0, Bottom(out.radioGroup2), clientWidth, 50);
    out.groupBox1 = QRect(0, Bottom(out.radioGroup1), clientWidth, 210);

    const QSize edit = in.spinEdit;
    // Five columns leave six gaps: a width of 600 with edits of 70 gives 250 / 6 = 41, and the 4
    // pixels lost in the division stay at the right.
    const int h = (out.groupBox1.width() - columns * edit.width()) / 6;
    // Six rows, the grid's five and the scale row, leave seven gaps: (210 - 6 * 26) / 7 - 2 = 5.
    // The 2 taken off each gap helps pay for the extra 15 above the first row and 3 above the
    // last.
    const int v = (out.groupBox1.height() - 6 * edit.height()) / 7 - 2;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Each cell is placed from its left neighbour and the first cell of the row above, so
            // the row-by-row order matters. With the default edits the rows start at 20, 51, 82,
            // 113 and 144.
            const int left = column == 0 ? h : Right(out.spinEdits[row * columns + column - 1]) + h;
            const int top = row == 0 ? v + 15 : Bottom(out.spinEdits[(row - 1) * columns]) + v;
            out.spinEdits[row * columns + column] = QRect(QPoint(left, top), edit);
        }
    }

    QRect& scale = out.spinEdits[25];
    QRect& offset = out.spinEdits[26];
    // Needs the finished grid, as index 24 is its last cell. With the default edits this is 170 +
    // 5 + 3 = 178, so the row ends at 204 of the box's 210.
    const int rowTop = Bottom(out.spinEdits[24]) + v + 3;
    const int labelTop = rowTop + (edit.height() - in.label1.height()) / 2;
    // Must add up the same widths and spaces (5, 30, 5) as the four placements below, or the row
    // is no longer centred.
    const int rowWidth =
        in.label1.width() + 5 + edit.width() + 30 + in.label2.width() + 5 + in.offsetEdit.width();
    out.label1 = QRect(QPoint((out.groupBox1.width() - rowWidth) / 2, labelTop), in.label1);
    scale = QRect(QPoint(Right(out.label1) + 5, rowTop), edit);
    out.label2 = QRect(QPoint(Right(scale) + 30, labelTop), in.label2);
    offset = QRect(QPoint(Right(out.label2) + 5, rowTop), in.offsetEdit);

    const int buttonTop = in.client.height() - in.button.height() - 10;
    // Four buttons leave five gaps; 600 wide with buttons of 100 gives 40, and the row starts at
    // 42.
    const int g = (clientWidth - 4 * in.button.width()) / 5;
    int left = g + 2;
    for (QRect& button : out.buttons) {
        button = QRect(QPoint(left, buttonTop), in.button);
        left = Right(button) + g;
    }

    out.checkBox1 =
        QRect(QPoint((clientWidth - in.checkBox.width()) / 2, Bottom(out.groupBox1) + 10), in.checkBox);
    return out;
}

AgreeLayout LayOutAgreeForm(QSize client, QSize button) {
    AgreeLayout out;
    const int top = client.height() - button.height() - 10;
    out.memo1 = QRect(0, 0, client.width(), top - 10);
    // The cancelling button alone is centred and the agreeing one stands 10 to its left, so the
    // pair sits left of the middle.
    out.button2 = QRect(QPoint((client.width() - button.width()) / 2, top), button);
    out.button1 = QRect(QPoint(out.button2.left() - button.width() - 10, top), button);
    return out;
}

HelpLayout LayOutHelpForm(QSize client, QSize button) {
    HelpLayout out;
    const int top = client.height() - button.height() - 10;
    out.button2 = QRect(QPoint(client.width() / 2 - button.width() - 20, top), button);
    out.button1 = QRect(QPoint(client.width() / 2 + 20, top), button);
    out.memo1 = QRect(3, 0, client.width() - 6, top - 10);
    return out;
}

AboutLayout LayOutAboutForm(QSize client, int labelHeight, QSize button) {
    AboutLayout out;
    out.button1 =
        QRect(QPoint((client.width() - button.width()) / 2, client.height() - button.height() - 10), button);
    out.groupBox1 = QRect(0, 0, client.width(), out.button1.top() - 10);
    // A seventh of the height left after four label heights; a box of 195 with labels of 16 gives
    // 131 / 7 = 18.
    const int g = (out.groupBox1.height() - 4 * labelHeight) / 7;
    out.rxLabel1 = QRect(5, 3 * g, out.groupBox1.width() - 10, labelHeight);
    return out;
}

} // namespace edgewise
