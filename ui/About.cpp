#include "About.h"

namespace edgewise {} // namespace edgewise
