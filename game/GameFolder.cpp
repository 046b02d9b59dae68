#include "GameFolder.h"

namespace edgewise {} // namespace edgewise
