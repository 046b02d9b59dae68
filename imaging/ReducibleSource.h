#pragma once

namespace edgewise {

// A picture source that can hand over a smaller picture of the same proportions more cheaply
// than the whole one (a JPEG decodes natively at 1/2, 1/4 and 1/8 of its size).
class ReducibleSource {
public:
    virtual ~ReducibleSource() = default;

    // Lets the source shrink to any size of at least minWidth x minHeight before its rows are
    // read; width() and height() then give the smaller size. The proportions stay exact.
    virtual void allowReducedSize(int minWidth, int minHeight) = 0;
};

} // namespace edgewise
