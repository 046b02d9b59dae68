#pragma once

#include "imaging/clean/InkPage.h"

// The last touches of a page of ink that make every area one a child can aim a fill at.
namespace edgewise::shapes {

// Specks go, and areas too small to colour join a neighbour or, where none can be joined, turn to
// ink. Opening a line to join two areas can leave a corner where a fill slips through diagonally,
// and sealing it can part off a small area again: repeated until neither is left.
void TidyAreas(clean::InkPage& page);

} // namespace edgewise::shapes
