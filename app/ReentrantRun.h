#pragma once

namespace edgewise {

// The run of the pipeline inside the click that started it, pumping events, so that every other
// command stays available meanwhile (another run among them). A close asked for during a run cannot
// destroy the window under it: it waits until the outermost run has returned.
class ReentrantRun {
public:
    // Marks a run for as long as it lives.
    class Scope {
    public:
        explicit Scope(ReentrantRun& run) : run_(run) { ++run_.depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { --run_.depth_; }

    private:
        ReentrantRun& run_;
    };

    bool running() const { return depth_ > 0; }
    // A close asked for during a run; done once no run is left.
    void deferClose() { closeDeferred_ = true; }
    // True, once, when a close waits and no run is left.
    bool takeDueClose();

private:
    int depth_ = 0;
    bool closeDeferred_ = false;
};

} // namespace edgewise
