#pragma once

#include "imaging/PictureSource.h"
#include "imaging/clean/FlowLines.h"

#include <filesystem>

// What the pair tool's modules hand over: each module exports one C function that returns a table
// of the functions it carries. Both sides are built from these declarations in one build.
namespace edgewise::modules {

// Qt's image readers: every picture format but the Windows bitmap.
struct PictureFunctions {
    PictureSource* (*openOtherPicture)(const std::filesystem::path& file); // the caller owns the result
};
inline constexpr char PicturesModule[] = "libedgewise-pictures.so";
inline constexpr char PicturesEntry[] = "edgewise_picture_functions";

// The clean-lines outline's OpenCV filters.
struct FlowLineFunctions {
    clean::ColourPlanes (*planes)(const Image32& picture);
    clean::FlowField (*edgeTangentFlow)(const clean::ColourPlanes& planes, int width, int height,
                                        int threads);
    clean::InkPage (*flowDifferenceOfGaussians)(const clean::ColourPlanes& planes,
                                                const clean::FlowField& flow, int threads, double sigma);
};
inline constexpr char FlowLinesModule[] = "libedgewise-flow-lines.so";
inline constexpr char FlowLinesEntry[] = "edgewise_flow_line_functions";

} // namespace edgewise::modules
