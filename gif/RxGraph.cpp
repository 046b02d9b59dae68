#include "RxGraph.h"

namespace edgewise {} // namespace edgewise
