/*
 * Gives the application a dark palette when the desktop asks for dark but supplied a light one,
 * and puts the desktop's palette back when that ends. FollowColourScheme() records the starting
 * palette, applies the scheme once and, from Qt 6.5, has ApplyScheme() run at each change. It
 * needs an existing QApplication and must run before anything else sets a palette.
 */
#include "ColourScheme.h"

#include <QApplication>
#include <QColor>
#include <QStyleHints>

namespace edgewise {

namespace {

// The palette the desktop gave before the program set one of its own.
QPalette& SystemPalette() {
    // Filled at the first call and kept from then on, so that call has to come before the first
    // setPalette().
    static QPalette palette = QApplication::palette();
    return palette;
}

// Only a desktop that asks for dark while its palette is light gets a palette from the program; the
// desktop's own palette otherwise stays free to follow the desktop.
void ApplyScheme() {
    static bool darkened = false;
    // The recorded palette is tested, not the application's current one: after darkening, the
    // current one is dark, and a second call would wrongly take the branch that restores the light
    // palette.
    if (SystemPrefersDark(SystemPalette()) && !IsDark(SystemPalette())) {
        QApplication::setPalette(DarkPalette());
        darkened = true;
    } else if (darkened) {
        QApplication::setPalette(SystemPalette());
        darkened = false;
    }
}

} // namespace

bool IsDark(const QPalette& palette) {
    // With DarkPalette() the window's lightness 53 is below the text's 235, so the result is true;
    // equal values count as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool SystemPrefersDark(const QPalette& systemPalette) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
    // Unknown says nothing either way, so the palette decides then, as it does before Qt 6.5.
    if (scheme != Qt::ColorScheme::Unknown) {
        return scheme == Qt::ColorScheme::Dark;
    }
#endif
    return IsDark(systemPalette);
}

QPalette DarkPalette() {
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(235, 235, 235);
    const QColor disabledText(128, 128, 128);
    const QColor highlight(42, 130, 218);
    QPalette palette;
    // A colour set for one group leaves the others alone, so all three are filled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, disabled ? disabledText : text);
        // Disabled fields take the window's grey, 53 instead of 35, and so blend into the dialog.
        palette.setColor(group, QPalette::Base, disabled ? window : base);
        palette.setColor(group, QPalette::AlternateBase, QColor(66, 66, 66));
        palette.setColor(group, QPalette::ToolTipBase, QColor(25, 25, 25));
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, disabledText);
        palette.setColor(group, QPalette::Text, disabled ? disabledText : text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::BrightText, QColor(255, 80, 80));
        palette.setColor(group, QPalette::Light, QColor(90, 90, 90));
        palette.setColor(group, QPalette::Midlight, QColor(70, 70, 70));
        palette.setColor(group, QPalette::Mid, QColor(45, 45, 45));
        palette.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        palette.setColor(group, QPalette::Shadow, QColor(10, 10, 10));
        palette.setColor(group, QPalette::Highlight, disabled ? QColor(80, 80, 80) : highlight);
        palette.setColor(group, QPalette::HighlightedText, disabled ? disabledText : Qt::white);
        palette.setColor(group, QPalette::Link, QColor(100, 170, 255));
        palette.setColor(group, QPalette::LinkVisited, QColor(170, 130, 255));
    }
    return palette;
}

void FollowColourScheme() {
    // Called for its side effect: it records the desktop's palette before ApplyScheme() can
    // replace it.
    SystemPalette();
    ApplyScheme();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp, &ApplyScheme);
#endif
}

} // namespace edgewise
