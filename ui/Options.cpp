#include "Options.h"

namespace edgewise {} // namespace edgewise
