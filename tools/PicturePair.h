#pragma once

#include "PairArguments.h"
#include "game/GameFolder.h"
#include "pipeline/PageAdvice.h"

#include <optional>

namespace edgewise {

// What the page came out like; for one that is no page to colour, the first choice that gives one.
struct PairPage {
    PageVerdict verdict;
    std::optional<FoundChoice> advice;
};

// Loads request.Picture onto a white source picture, runs the outline pipeline on it and writes the
// pair's outline and small picture into request.OutDir under the game's names, the same files that
// "Add to Dabbly!" writes for that picture. Everything is made in memory first, so any error (thrown
// as std::runtime_error with the program's message) leaves no file of this run behind.
// When page is given, it is told what the page came out like.
void MakePicturePair(const PairRequest& request, PairPage* page = nullptr);

// Loads and processes request.Picture as MakePicturePair does, then checks the game folder
// request.AddTo and adds the pair to it exactly as "Add to Dabbly!" does. Returns what was added.
// Throws std::runtime_error with the program's message (the missing-files message among them).
AddedPair AddPairToGame(const PairRequest& request, PairPage* page = nullptr);

} // namespace edgewise
