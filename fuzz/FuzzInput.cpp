/*
 * Prints a failed check to stderr, flushed because abort may not, and aborts.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace edgewise::fuzz {

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz oracle failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

} // namespace edgewise::fuzz
