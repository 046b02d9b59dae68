#pragma once

#include "game/GameFolder.h"
#include "game/StagedFiles.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace edgewise {

// Writes the pair's two files into folder under the game's names for number (l_imgNNN.gif,
// s_imgNNN.gif), and the extra files where they say, replacing what lies there: every file is written
// before any is put in place, and when one cannot be put in place the ones placed before it are removed
// again. Each folder's entries are flushed once, at the end, as an add to the game does. Throws
// std::runtime_error "Cannot create file <path>" or "Stream write error".
void WritePairFiles(const EncodedPair& pair, const std::filesystem::path& folder, std::int32_t number,
                    std::span<const PendingFile> extra = {});

} // namespace edgewise
