#pragma once

#include "InkPage.h"
#include "imaging/Image32.h"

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

// Brightness 0..1 of each pixel of picture, row by row from the top.
std::vector<float> Brightness(const Image32& picture);

// The edge tangent flow: Sobel derivatives, their structure tensor smoothed by a Gaussian, and the
// eigenvector of its smaller eigenvalue. Flat places get the tangent (1, 0).
FlowField EdgeTangentFlow(const std::vector<float>& brightness, int width, int height, int threads);

// Ink where the difference of Gaussians, averaged along the flow, is clearly negative: the dark
// side of each edge.
InkPage FlowDifferenceOfGaussians(const std::vector<float>& brightness, const FlowField& flow, int threads);

} // namespace edgewise::clean
