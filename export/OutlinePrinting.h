#pragma once

#include "PictureBook.h"
#include "TracedOutline.h"
#include "imaging/Image32.h"

class QPrinter;

namespace edgewise {

// Readies a printer for the outline before its dialog: landscape, thin margins, and the paper of the
// printer; the locale's paper when there is no real printer (Qt's PDF fallback).
void SetUpOutlinePrinter(QPrinter& printer);

// Prints the outline as one page on printer, as the printer is set up, in the style given. Throws
// std::runtime_error when the printer cannot be started.
void PrintOutline(QPrinter& printer, const Image32& picture, LineStyle style);

// Prints the book, one page per picture pair, the outlines traced on up to threads threads first.
// Throws std::runtime_error for an empty book and when the printer cannot be started.
void PrintBook(QPrinter& printer, std::span<const BookPage> pages, LineStyle style, int threads);

} // namespace edgewise
