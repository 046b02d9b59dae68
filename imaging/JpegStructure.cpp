#include "JpegStructure.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace edgewise {

namespace {

// The device's bytes one at a time, read in blocks so that a large file costs no more than its
// size in memory traffic and no more than one block in memory.
class ByteReader {
public:
    explicit ByteReader(QIODevice& device) : device_(device), block_(BlockSize) {}

    // The next byte, or -1 at the end.
    int next() {
        if (at_ == end_ && !refill()) {
            return -1;
        }
        return static_cast<std::uint8_t>(block_[at_++]);
    }
    int peek() {
        if (at_ == end_ && !refill()) {
            return -1;
        }
        return static_cast<std::uint8_t>(block_[at_]);
    }
    bool skip(std::int64_t count) {
        while (count > 0) {
            if (at_ == end_ && !refill()) {
                return false;
            }
            const std::int64_t step = std::min<std::int64_t>(count, end_ - at_);
            at_ += step;
            count -= step;
        }
        return true;
    }
    // Moves to the next 0xFF byte; false when there is none.
    bool toNextFF() {
        for (;;) {
            const void* found = std::memchr(block_.data() + at_, 0xFF, static_cast<std::size_t>(end_ - at_));
            if (found != nullptr) {
                at_ = static_cast<const char*>(found) - block_.data();
                return true;
            }
            at_ = end_;
            if (!refill()) {
                return false;
            }
        }
    }

private:
    static constexpr std::int64_t BlockSize = 64 * 1024;

    bool refill() {
        const qint64 read = device_.read(block_.data(), BlockSize);
        if (read <= 0) {
            return false;
        }
        at_ = 0;
        end_ = read;
        return true;
    }

    QIODevice& device_;
    std::vector<char> block_;
    std::int64_t at_ = 0;
    std::int64_t end_ = 0;
};

bool IsFrameMarker(int marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsProgressive(int marker) {
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

bool IsStandalone(int marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return (a + b - 1) / b;
}

struct Component {
    int across = 0; // sampling factors
    int down = 0;
};

// The decoder's whole-picture coefficient arrays: for each component its blocks, rounded up to
// whole groups of its sampling factors, 64 coefficients of 2 bytes each.
std::int64_t CoefficientBytes(int width, int height, const std::vector<Component>& components) {
    int maxAcross = 1;
    int maxDown = 1;
    for (const Component& c : components) {
        maxAcross = std::max(maxAcross, c.across);
        maxDown = std::max(maxDown, c.down);
    }
    std::int64_t bytes = 0;
    for (const Component& c : components) {
        const std::int64_t across = CeilDiv(CeilDiv(std::int64_t{width} * c.across, maxAcross), 8);
        const std::int64_t down = CeilDiv(CeilDiv(std::int64_t{height} * c.down, maxDown), 8);
        bytes += CeilDiv(across, c.across) * c.across * CeilDiv(down, c.down) * c.down * 64 * 2;
    }
    return bytes;
}

// A marker segment's payload (after its length), or nothing when the file ends inside it.
bool ReadPayload(ByteReader& in, std::vector<std::uint8_t>& payload) {
    const int high = in.next();
    const int low = in.next();
    if (low < 0 || (high << 8 | low) < 2) {
        return false;
    }
    payload.resize(static_cast<std::size_t>((high << 8 | low) - 2));
    for (std::uint8_t& byte : payload) {
        const int b = in.next();
        if (b < 0) {
            return false;
        }
        byte = static_cast<std::uint8_t>(b);
    }
    return true;
}

void ReadFrame(const std::vector<std::uint8_t>& payload, int marker, JpegLayout& layout,
               std::vector<Component>& components) {
    if (payload.size() < 6) {
        return;
    }
    const int count = payload[5];
    if (payload.size() < 6 + 3 * static_cast<std::size_t>(count)) {
        return;
    }
    components.clear();
    for (int i = 0; i < count; ++i) {
        const std::uint8_t sampling = payload[6 + 3 * static_cast<std::size_t>(i) + 1];
        components.push_back({std::max(1, sampling >> 4), std::max(1, sampling & 0x0F)});
    }
    layout.hasFrame = true;
    layout.height = payload[1] << 8 | payload[2];
    layout.width = payload[3] << 8 | payload[4];
    layout.keepsWholeCoefficients = IsProgressive(marker);
}

// Skips entropy-coded data up to the marker that ends it: a 0xFF in it is followed by 0 (a stuffed
// byte), a restart marker or another 0xFF; anything else is the next marker, whose code is returned
// (-1 at the end of the file).
int SkipEntropyData(ByteReader& in) {
    for (;;) {
        if (!in.toNextFF()) {
            return -1;
        }
        in.next();
        const int following = in.peek();
        if (following < 0) {
            return -1;
        }
        if (following != 0x00 && following != 0xFF && (following < 0xD0 || following > 0xD7)) {
            in.next();
            return following;
        }
        if (following != 0xFF) {
            in.next();
        }
    }
}

} // namespace

JpegLayout ReadJpegLayout(QIODevice& device) {
    JpegLayout layout;
    ByteReader in(device);
    if (!in.skip(2)) { // the start-of-image marker
        return layout;
    }
    std::vector<Component> components;
    std::vector<std::uint8_t> payload;
    bool firstScan = true;
    int marker = -1; // a marker already read by the entropy-data skip
    for (;;) {
        if (marker < 0) {
            if (in.next() != 0xFF) {
                return layout;
            }
            marker = in.next();
        }
        while (marker == 0xFF) { // fill bytes before a marker
            marker = in.next();
        }
        if (marker < 0) {
            return layout;
        }
        if (marker == 0xD9) {
            layout.reachesItsEnd = true;
            return layout;
        }
        if (IsStandalone(marker)) {
            marker = -1;
            continue;
        }
        if (!ReadPayload(in, payload)) {
            return layout;
        }
        if (IsFrameMarker(marker) && !layout.hasFrame) {
            ReadFrame(payload, marker, layout, components);
        }
        if (marker != 0xDA) {
            marker = -1;
            continue;
        }
        if (firstScan && layout.hasFrame) {
            firstScan = false;
            // A first scan without every component means the scans are kept apart and buffered.
            if (!payload.empty() && payload[0] < components.size()) {
                layout.keepsWholeCoefficients = true;
            }
            if (layout.keepsWholeCoefficients) {
                layout.coefficientBytes = CoefficientBytes(layout.width, layout.height, components);
            }
        }
        marker = SkipEntropyData(in);
        if (marker < 0) {
            return layout;
        }
    }
}

} // namespace edgewise
