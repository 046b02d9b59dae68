// The pair tool's way to the clean-lines filters: OpenCV and what it brings are loaded only when a
// page is drawn as clean lines.
#include "ModuleEntries.h"
#include "ModuleLoading.h"

namespace edgewise::clean {

namespace {

const modules::FlowLineFunctions& Functions() {
    static const auto& functions =
        modules::ModuleTableOf<modules::FlowLineFunctions>(modules::FlowLinesModule, modules::FlowLinesEntry);
    return functions;
}

} // namespace

ColourPlanes Planes(const Image32& picture) {
    return Functions().planes(picture);
}

FlowField EdgeTangentFlow(const ColourPlanes& planes, int width, int height, int threads) {
    return Functions().edgeTangentFlow(planes, width, height, threads);
}

InkPage FlowDifferenceOfGaussians(const ColourPlanes& planes, const FlowField& flow, int threads,
                                  double sigma) {
    return Functions().flowDifferenceOfGaussians(planes, flow, threads, sigma);
}

} // namespace edgewise::clean
