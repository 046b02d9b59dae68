#pragma once

#include <QPalette>

namespace edgewise {

// The program's own controls follow the desktop's light or dark scheme; the pages are pictures and
// keep their black lines on white either way.

// Light text on a dark window.
bool IsDark(const QPalette& palette);
// Whether the desktop asks for a dark scheme: its own word where Qt passes it on, otherwise the
// palette the desktop gives.
bool SystemPrefersDark(const QPalette& systemPalette);
// Fusion's colours for a dark scheme, with enough contrast for text, selections and disabled items.
QPalette DarkPalette();
// Gives the application the dark palette while the desktop asks for a dark scheme, and follows the
// desktop when it switches, where Qt tells of that.
void FollowColourScheme();

} // namespace edgewise
