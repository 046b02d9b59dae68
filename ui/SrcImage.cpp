#include "SrcImage.h"

namespace edgewise {} // namespace edgewise
