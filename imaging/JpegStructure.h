#pragma once

#include <QIODevice>
#include <cstdint>

namespace edgewise {

// What a JPEG's markers say before any of its picture is decoded.
struct JpegLayout {
    bool hasFrame = false; // a frame header (SOFn) came before the first scan
    int width = 0;         // as the frame header declares it
    int height = 0;
    // The decoder keeps every coefficient of the whole picture while it reads (a progressive file,
    // or one whose first scan leaves out a component), whatever size it is asked to produce; then
    // it holds this many bytes for them.
    bool keepsWholeCoefficients = false;
    std::int64_t coefficientBytes = 0;
    // The markers reach the end-of-image marker. Qt's reader fills the rows of a JPEG that stops
    // early with grey and calls that a success, so a file cut short is caught here.
    bool reachesItsEnd = false;
};

// Reads the device from its current position to the end of the JPEG, in blocks, without decoding.
JpegLayout ReadJpegLayout(QIODevice& device);

} // namespace edgewise
