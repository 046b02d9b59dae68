// The module that carries the clean-lines filters, and OpenCV with them, for the pair tool.
#include "ModuleEntries.h"

namespace {

constexpr edgewise::modules::FlowLineFunctions Functions{
    &edgewise::clean::Planes, &edgewise::clean::EdgeTangentFlow, &edgewise::clean::FlowDifferenceOfGaussians};

} // namespace

extern "C" [[gnu::visibility("default")]] const void* edgewise_flow_line_functions() {
    return &Functions;
}
