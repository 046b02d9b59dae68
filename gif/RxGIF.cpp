#include "RxGIF.h"

namespace edgewise {} // namespace edgewise
