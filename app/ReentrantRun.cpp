/*
 * Folds any number of closes deferred during runs into one true.
 */
#include "ReentrantRun.h"

namespace edgewise {

bool ReentrantRun::takeDueClose() {
    if (!closeDeferred_ || running()) {
        return false;
    }
    closeDeferred_ = false;
    return true;
}

} // namespace edgewise
