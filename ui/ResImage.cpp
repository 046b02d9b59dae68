#include "ResImage.h"

namespace edgewise {} // namespace edgewise
