#include "StopPoint.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace edgewise {

namespace {

// The step after which to stop, 0 for never; read once.
long StopAfter() {
    static const long stopAfter = [] {
        const char* text = std::getenv("EDGEWISE_SET_STOP_AFTER");
        long value = 0;
        if (text != nullptr) {
            const std::string_view digits(text);
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        }
        return value;
    }();
    return stopAfter;
}

} // namespace

void FileStepDone() {
    static long done = 0;
    if (StopAfter() > 0 && ++done == StopAfter()) {
        // No destructor, no buffer flushed, nothing cleaned up: what kill -9 leaves.
        std::_Exit(137);
    }
}

} // namespace edgewise
