#pragma once

#include "OutlinePasses.h"

#include <cstdint>
#include <span>
#include <vector>

// Tidy areas: small patches of one posterised colour merge into the big patches around them, so
// that the filter draws no line around them. The filter's lines are drawn where colours meet, so
// they stay closed whatever colours the patches get.
namespace edgewise {

// Keys of a grid stored line by line (index = line * length + position; the pipeline's planes are
// stored column by column, so a line is a pixel column). Every 4-connected patch of equal keys
// smaller than minPatch takes the key of the nearest pixel (Euclidean distance) that belongs to a
// patch of at least minPatch; among equally near ones, the one in the first line, then at the first
// position. With minPatch 1 or less, or no patch that big, the keys stay as they are.
std::vector<std::uint32_t> MergeSmallPatchKeys(std::vector<std::uint32_t> keys, int lines, int length,
                                               std::int32_t minPatch);

// The same on a posterised picture, whose colours are the keys (red, green, blue).
void MergeSmallPatches(PlanarPicture& work, std::int32_t minPatch);

} // namespace edgewise
