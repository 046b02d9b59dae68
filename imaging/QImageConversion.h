#pragma once

#include "Image32.h"

#include <QImage>

namespace edgewise {

// The one conversion between Qt's pictures and Image32, for drawing pictures and showing them.
// Rows come top first in a QImage; Image32 keeps them bottom-up.

// A copy as Format_RGB32.
QImage ToQImage(const Image32& image);

// The colour bytes of every pixel, whatever the picture's format; alpha is dropped.
Image32 ToImage32(const QImage& picture);

} // namespace edgewise
