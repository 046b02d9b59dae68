#include "LzwEncoder.h"

#include <array>
#include <memory>
#include <stdexcept>

namespace edgewise {

namespace {

constexpr int LargestCode = 4094; // 4095 is never assigned
constexpr std::size_t DictionarySlots = 17777;
constexpr std::size_t SubBlockSize = 255;

// String table: (prefix code, pixel) -> code, open addressing with linear probing. A slot holds
// the pair and its code packed into one word, so a probe is one load and one comparison. Lookups
// compare the pair exactly; the hash only affects speed, never the output.
class LzwDictionary {
public:
    LzwDictionary() { Clear(); }

    void Clear() { slots_.fill(EmptySlot); }

    // The slot holding (prefix, pixel), or the empty slot where it belongs.
    std::size_t Find(std::uint16_t prefix, std::uint8_t pixel) const {
        const std::uint32_t key = KeyOf(prefix, pixel);
        std::size_t slot = (static_cast<std::size_t>(pixel) << 12 | prefix) % DictionarySlots;
        while (slots_[slot] != EmptySlot && slots_[slot] >> CodeBits != key) {
            slot = slot + 1 == DictionarySlots ? 0 : slot + 1;
        }
        return slot;
    }
    bool Holds(std::size_t slot) const { return slots_[slot] != EmptySlot; }
    std::uint16_t CodeAt(std::size_t slot) const {
        return static_cast<std::uint16_t>(slots_[slot] & CodeMask);
    }
    void Enter(std::size_t slot, std::uint16_t prefix, std::uint8_t pixel, std::uint16_t code) {
        slots_[slot] = KeyOf(prefix, pixel) << CodeBits | code;
    }

private:
    static constexpr int CodeBits = 12;
    static constexpr std::uint32_t CodeMask = (1u << CodeBits) - 1;
    // Assigned codes start above the end code, so a slot of 0 (pair 0, 0 with code 0) is empty.
    static constexpr std::uint32_t EmptySlot = 0;
    // 12 bits of prefix and 8 of pixel.
    static std::uint32_t KeyOf(std::uint16_t prefix, std::uint8_t pixel) {
        return static_cast<std::uint32_t>(prefix) << 8 | pixel;
    }
    std::array<std::uint32_t, DictionarySlots> slots_;
};

// Packs codes least significant bit first and cuts the stream into data sub-blocks.
class CodeWriter {
public:
    explicit CodeWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void Put(std::uint32_t code, int width) {
        bits_ |= code << pendingBits_;
        pendingBits_ += width;
        while (pendingBits_ >= 8) {
            block_[blockLength_++] = static_cast<std::uint8_t>(bits_);
            bits_ >>= 8;
            pendingBits_ -= 8;
            if (blockLength_ == SubBlockSize) {
                WriteBlock();
            }
        }
    }

    // Writes what is left as a last, shorter sub-block (high bits zero), then the terminator.
    void Flush() {
        if (pendingBits_ > 0) {
            block_[blockLength_++] = static_cast<std::uint8_t>(bits_);
            bits_ = 0;
            pendingBits_ = 0;
        }
        if (blockLength_ > 0) {
            WriteBlock();
        }
        out_.push_back(0);
    }

private:
    void WriteBlock() {
        out_.push_back(static_cast<std::uint8_t>(blockLength_));
        out_.insert(out_.end(), block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(blockLength_));
        blockLength_ = 0;
    }

    std::vector<std::uint8_t>& out_;
    std::array<std::uint8_t, 260> block_{};
    std::size_t blockLength_ = 0;
    std::uint32_t bits_ = 0;
    int pendingBits_ = 0;
};

// Pixel x of a stored row.
std::uint8_t PixelAt(const std::uint8_t* row, int x, int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 8:
        return row[x];
    case 4:
        return static_cast<std::uint8_t>((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F);
    default:
        return static_cast<std::uint8_t>((row[x / 8] >> (7 - x % 8)) & 0x01);
    }
}

} // namespace

void EncodeLzw(int width, int height, int bitsPerPixel, std::span<const std::uint8_t> rows,
               std::vector<std::uint8_t>& out) {
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8) {
        throw std::invalid_argument("EncodeLzw: bits per pixel must be 1, 4 or 8");
    }
    if (width < 0 || height < 0) {
        throw std::invalid_argument("EncodeLzw: negative picture size");
    }
    const std::size_t rowLength = PackedRowLength(width, bitsPerPixel);
    if (rows.size() < rowLength * static_cast<std::size_t>(height)) {
        throw std::invalid_argument("EncodeLzw: pixel rows shorter than the picture");
    }

    const int initialWidth = bitsPerPixel == 1 ? 3 : bitsPerPixel + 1;
    const int minimumCodeSize = initialWidth - 1;
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    out.push_back(static_cast<std::uint8_t>(minimumCodeSize));

    const auto dictionary = std::make_unique<LzwDictionary>();
    CodeWriter writer(out);
    int codeWidth = initialWidth;
    int widthLimit = 1 << initialWidth;
    int lastCode = endCode;
    bool pending = false;
    std::uint16_t pendingCode = 0;

    writer.Put(static_cast<std::uint32_t>(clearCode), codeWidth);
    for (int storedRow = height - 1; storedRow >= 0; --storedRow) {
        const std::uint8_t* row = rows.data() + static_cast<std::size_t>(storedRow) * rowLength;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t pixel = PixelAt(row, x, bitsPerPixel);
            if (!pending) {
                pendingCode = pixel;
                pending = true;
                continue;
            }
            const std::size_t slot = dictionary->Find(pendingCode, pixel);
            if (dictionary->Holds(slot)) {
                pendingCode = dictionary->CodeAt(slot);
                continue;
            }
            writer.Put(pendingCode, codeWidth);
            ++lastCode;
            dictionary->Enter(slot, pendingCode, pixel, static_cast<std::uint16_t>(lastCode));
            pendingCode = pixel;
            if (lastCode >= widthLimit) {
                widthLimit *= 2;
                ++codeWidth;
            } else if (lastCode >= LargestCode) {
                // The table is full: send the single pixel on its own, then start over.
                writer.Put(pendingCode, codeWidth);
                writer.Put(static_cast<std::uint32_t>(clearCode), codeWidth);
                dictionary->Clear();
                lastCode = endCode;
                codeWidth = initialWidth;
                widthLimit = 1 << initialWidth;
                pending = false;
            }
        }
    }
    if (pending) {
        writer.Put(pendingCode, codeWidth);
    }
    writer.Put(static_cast<std::uint32_t>(endCode), codeWidth);
    writer.Flush();
}

} // namespace edgewise
