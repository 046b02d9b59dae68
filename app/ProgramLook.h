#pragma once

#include <QIcon>

namespace edgewise {

// How the program looks on any desktop: Fusion with the keyboard focus always drawn and Alt into the
// menu bar, the desktop's light or dark scheme for its controls, and its icon drawn from its SVG at
// the density of each screen. Call once the application exists, before any window is made.
void ApplyProgramLook();

// The program's icon, drawn from its SVG at whatever size and device pixel ratio is asked for.
QIcon ProgramIcon();

} // namespace edgewise
