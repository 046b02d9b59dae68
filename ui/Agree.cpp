#include "Agree.h"

namespace edgewise {} // namespace edgewise
