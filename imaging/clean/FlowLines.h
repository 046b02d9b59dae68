#pragma once

#include "InkPage.h"
#include "imaging/Image32.h"

#include <array>
#include <vector>

// Lines that follow the picture's shapes: a flow-based difference of Gaussians. The flow is the
// edge tangent of the structure tensor (the direction along which the brightness changes least);
// the difference of Gaussians is averaged along that flow, so texture across it cancels out and
// edges come out as long, coherent strokes.
namespace edgewise::clean {

// A unit vector per pixel, row by row: the edge tangent.
struct FlowField {
    int width = 0;
    int height = 0;
    std::vector<float> tx;
    std::vector<float> ty;
};

// Three planes of the picture, each 0..1, row by row from the top: brightness, red against green,
// and yellow against blue. Lines are drawn where any of them changes, so that two colours of one
// brightness are parted too.
using ColourPlanes = std::array<std::vector<float>, 3>;
ColourPlanes Planes(const Image32& picture);

// The edge tangent flow: Sobel derivatives, their structure tensor smoothed by a Gaussian, and the
// eigenvector of its smaller eigenvalue. Flat places get the tangent (1, 0).
FlowField EdgeTangentFlow(const ColourPlanes& planes, int width, int height, int threads);

// Ink where the difference of Gaussians of any plane, averaged along the flow, is clearly negative:
// the dark side of each edge.
// sigma is that of the narrow Gaussian: 1 for sharp edges, more for soft ones.
inline constexpr double SharpEdges = 1.0;
inline constexpr double SoftEdges = 2.5;
InkPage FlowDifferenceOfGaussians(const ColourPlanes& planes, const FlowField& flow, int threads,
                                  double sigma = SharpEdges);

} // namespace edgewise::clean
