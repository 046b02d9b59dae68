#include "BitmapFile.h"

namespace edgewise {} // namespace edgewise
