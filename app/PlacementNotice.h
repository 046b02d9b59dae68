#pragma once

#include "imaging/SourceLoading.h"

#include <QString>
#include <cstdint>

namespace edgewise {

// Said in the status bar after Cut loaded a picture larger than the page; empty otherwise.
QString CutNotice(PictureSize size, std::int32_t loading);

// The way of loading's name as the options dialog gives it.
QString LoadingWord(std::int32_t loading);

} // namespace edgewise
