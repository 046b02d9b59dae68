// The folder including its own subfolder, which lies above it.
#include "clean/CleanLines.h"

int Page() {
    return CleanPage();
}
