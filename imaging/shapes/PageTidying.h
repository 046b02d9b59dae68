#pragma once

#include "imaging/Image32.h"
#include "imaging/clean/InkPage.h"

// The last touches of a page of ink that make every area one a child can aim a fill at.
namespace edgewise::shapes {

// Black for ink and white for paper, over a copy of image (whose size it has).
Image32 AsImage(const clean::InkPage& page, Image32 image);
// Ink wherever the outline is not white.
clean::InkPage AsPage(const Image32& image);

// Corners where two areas touch only diagonally closed, as SealCorners does.
void Seal(clean::InkPage& page);

// Specks go, and areas too small to colour join a neighbour or, where none can be joined, turn to
// ink. Opening a line to join two areas can leave a corner where a fill slips through diagonally,
// and sealing it can part off a small area again: repeated until neither is left.
void TidyAreas(clean::InkPage& page);

} // namespace edgewise::shapes
