#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace edgewise {

// The dialogs' layouts as plain arithmetic on the sizes involved (all divisions truncate), so that
// their positions do not depend on the window system's frame sizes.

// Top-left corner of a window of the given outer size centred on a screen.
QPoint CentredOrigin(const QRect& screen, QSize outer);
// Client size of a window of the given outer size and frame.
QSize ClientSizeForOuter(QSize outer, const QMargins& frame);

struct OptionsLayoutInput {
    QSize client;
    QSize spinEdit{70, 26};   // SpinEdit1..SpinEdit26
    QSize offsetEdit{60, 26}; // SpinEdit27
    QSize label1;             // "Scale :", sized to its text
    QSize label2;             // "Offset :", sized to its text
    QSize checkBox{369, 17};
    QSize button{100, 30};
};

struct OptionsLayout {
    static constexpr int SpinEditCount = 27;

    QRect radioGroup2;
    QRect radioGroup1;
    QRect groupBox1;
    // SpinEdit1 .. SpinEdit27 at index 0 .. 26; these and the labels lie inside groupBox1.
    std::array<QRect, SpinEditCount> spinEdits;
    QRect label1;
    QRect label2;
    QRect checkBox1;
    std::array<QRect, 4> buttons; // Button1 .. Button4
};

OptionsLayout LayOutOptionsForm(const OptionsLayoutInput& input);

struct AgreeLayout {
    QRect memo1;
    QRect button1; // "I Agree"
    QRect button2; // "Cancel"
};

AgreeLayout LayOutAgreeForm(QSize client, QSize button = {100, 30});

struct HelpLayout {
    QRect memo1;
    QRect button1; // "Close"
    QRect button2; // "About..."
};

HelpLayout LayOutHelpForm(QSize client, QSize button = {122, 32});

struct AboutLayout {
    QRect groupBox1;
    QRect rxLabel1; // inside groupBox1
    QRect button1;  // "Ok"
};

AboutLayout LayOutAboutForm(QSize client, int labelHeight, QSize button = {75, 25});

} // namespace edgewise
