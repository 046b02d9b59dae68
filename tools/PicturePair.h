#pragma once

#include "PairArguments.h"

namespace edgewise {

// Loads request.Picture onto a white source picture, runs the outline pipeline on it and writes the
// pair's outline and small picture into request.OutDir under the game's names, the same files that
// "Add to Dabbly!" writes for that picture. Everything is made in memory first, so any error (thrown
// as std::runtime_error with the program's message) leaves no file of this run behind.
void MakePicturePair(const PairRequest& request);

} // namespace edgewise
