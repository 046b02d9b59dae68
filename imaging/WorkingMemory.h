#pragma once

namespace edgewise {

// Called once at the start of a program that runs the pipeline again and again (the main window,
// its preview, the benchmarks). Each run allocates about 2 MB of working images and frees them at
// its end; the system's allocator would give such blocks back and fault them in again on the next
// run, which took half of a run's time. With this they stay in the process for the next run: at
// most 16 MB of freed memory is kept, and blocks of 4 MB or more are still given back at once.
void KeepWorkingMemory();

} // namespace edgewise
