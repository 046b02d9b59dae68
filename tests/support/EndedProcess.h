#pragma once

#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace edgewise::testing {

// The number of a process that has ended (a child that exited at once and was waited for), as a
// killed program's temporary names carry it; empty if no child could be started.
inline std::string EndedProcessNumber() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    if (child < 0 || ::waitpid(child, nullptr, 0) != child) {
        return {};
    }
    return std::to_string(child);
}

} // namespace edgewise::testing
