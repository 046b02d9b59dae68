#include "SourceLoading.h"

namespace edgewise {} // namespace edgewise
