#include "SettingsStore.h"

namespace edgewise {} // namespace edgewise
