#pragma once

#include "InkPage.h"

// The last touches that make every area of the page one a child can aim a fill at.
namespace edgewise::clean {

// Every paper area (4-connected) under minArea pixels joins a neighbouring area instead of turning
// to ink: the ink pixels that part it from its largest neighbour across a one-pixel line turn to
// paper, where that joins no third area. Areas in the order of their first pixel, each seeing the
// joins made before it. Areas with no such neighbour are left as they are.
void MergeSmallAreas(InkPage& page, int minArea);

// Small areas that could not join a neighbour turn to ink.
void InkSmallAreas(InkPage& page, int minArea);

// Pieces of ink (4-connected) of at most maxSpeck pixels whose surrounding paper (8 neighbours) is
// all one area turn to paper: they part nothing.
void DropSpecks(InkPage& page, int maxSpeck);

// True when two paper pixels of different 4-connected areas touch at a corner: a fill that also
// steps diagonally would leak there.
bool HasDiagonalLeak(const InkPage& page);

} // namespace edgewise::clean
