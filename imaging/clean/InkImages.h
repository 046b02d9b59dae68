#pragma once

#include "InkPage.h"
#include "imaging/Image32.h"

// A page of ink and the outline image it becomes, both ways, and the corner seal on a page of ink.
namespace edgewise::clean {

// Black for ink and white for paper, over a copy of image (whose size it has).
Image32 AsImage(const InkPage& page, Image32 image);
// Ink wherever the outline is not white.
InkPage AsPage(const Image32& image);

// Corners where two areas touch only diagonally closed, as SealCorners does on an outline.
void Seal(InkPage& page);

} // namespace edgewise::clean
