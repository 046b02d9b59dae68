#pragma once

#include "imaging/WorkingImages.h"
#include "settings/OutlineSettings.h"
#include "ui/HelpTopic.h"

#include <QString>
#include <cstdint>

namespace edgewise {

// Everything the windows share for the whole run: the working images, the settings, the flags
// through which the windows coordinate, the program's folder and the number of picture pairs.
// Owned by the main window and handed by reference to whoever needs a part of it.
struct OutState {
    WorkingImages Images;
    OutlineSettings DefaultSettings;
    OutlineSettings Settings; // OutlineSettings: what loading and the pipeline use

    bool SourceLoaded = false;
    bool Processing = false;
    bool ResultReady = false;
    bool StopRequested = false;
    bool Closing = false;
    bool FirstRun = false;
    bool Agreed = false;
    bool ResultPopupLive = false;
    HelpTopic Topic = HelpTopic::MainHelp;

    QString ProgramDir; // without a trailing separator
    std::int32_t PictureCount = 0;
};

} // namespace edgewise
