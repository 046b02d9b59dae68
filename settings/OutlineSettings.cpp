/*
 * Overwrites every field of the record, so its earlier contents do not matter.
 */
#include "OutlineSettings.h"

namespace edgewise {

void InitDefaultSettings(OutlineSettings& defaultSettings) {
    for (int x = 1; x <= OutlineSettings::FilterSize; ++x) {
        for (int y = 1; y <= OutlineSettings::FilterSize; ++y) {
            // The 5 is the last index and must follow FilterSize.
            const bool outerRing = x == 1 || x == 5 || y == 1 || y == 5;
            defaultSettings.filter(x, y) = outerRing ? 0 : -5;
        }
    }
    // Must come after the loop, which puts -5 here too; the weights then sum to 100 - 8 * 5 = 60.
    defaultSettings.filter(3, 3) = 100;
    defaultSettings.Scale = 1;
    defaultSettings.Offset = 300;
    defaultSettings.MakeSmoothing = false;
    defaultSettings.Converting = 2;
    defaultSettings.Loading = 0;
    defaultSettings.MinPatch = 0;
    defaultSettings.LineWidth = 1;
    defaultSettings.SealCorners = false;
    defaultSettings.Outline = 0;
    defaultSettings.CloseGaps = 15;
}

} // namespace edgewise
