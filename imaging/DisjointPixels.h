#pragma once

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace edgewise {

// Union-find over pixel indices; a root is always the smallest index of its set.
class DisjointPixels {
public:
    explicit DisjointPixels(std::size_t count) : parent_(count) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    std::int32_t root(std::int32_t at) {
        while (parent_[static_cast<std::size_t>(at)] != at) {
            auto& up = parent_[static_cast<std::size_t>(at)];
            up = parent_[static_cast<std::size_t>(up)]; // path halving
            at = up;
        }
        return at;
    }
    void join(std::int32_t a, std::int32_t b) {
        a = root(a);
        b = root(b);
        if (a < b) {
            parent_[static_cast<std::size_t>(b)] = a;
        } else if (b < a) {
            parent_[static_cast<std::size_t>(a)] = b;
        }
    }

private:
    std::vector<std::int32_t> parent_;
};

} // namespace edgewise
