#include "WorkingMemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h> // also where the C library says whether it is glibc
#endif

namespace edgewise {

void KeepWorkingMemory() {
#if defined(__GLIBC__)
    constexpr int HeapBlocksBelow = 4 << 20; // a working image is 0.2 to 0.4 MB; a decoded photo, far more
    constexpr int KeptFreeMemory = 16 << 20;
    ::mallopt(M_MMAP_THRESHOLD, HeapBlocksBelow);
    ::mallopt(M_TRIM_THRESHOLD, KeptFreeMemory);
#endif
}

} // namespace edgewise
