#include "QtInteraction.h"

namespace edgewise {} // namespace edgewise
