#include "Pipeline.h"

namespace edgewise {} // namespace edgewise
