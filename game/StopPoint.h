#pragma once

namespace edgewise {

// Marks one file step of a change of the picture set (a file written, a name moved, a folder
// flushed). The kill tests set EDGEWISE_SET_STOP_AFTER=k: the process then ends at once, as under
// kill -9, right after its k-th step, so that every instant of a change is reached without a clock.
void FileStepDone();

} // namespace edgewise
