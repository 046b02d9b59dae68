#include "Help.h"

namespace edgewise {} // namespace edgewise
