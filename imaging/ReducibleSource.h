#pragma once

namespace edgewise {

// A picture source that can hand over less of its picture more cheaply than the whole one: a
// smaller picture of nearly the same proportions (a JPEG decodes natively at 1/2, 1/4 and 1/8 of
// its size), or only the part a placement keeps.
class ReducibleSource {
public:
    virtual ~ReducibleSource() = default;

    // Lets the source shrink to any size of at least minWidth x minHeight before its rows are
    // read; width() and height() then give the smaller size. Each side is reduced by the same
    // factor and rounded up, so the proportions may move by up to a pixel of the smaller size.
    virtual void allowReducedSize(int minWidth, int minHeight) = 0;

    // Lets the source read no more than the top-left columns x rows of the picture: readRows is
    // then asked only for rows above `rows`, and may hand over only the first `columns` pixels of
    // each. width() and height() still give the whole picture's size.
    virtual void keepTopLeft(int columns, int rows) = 0;
};

} // namespace edgewise
