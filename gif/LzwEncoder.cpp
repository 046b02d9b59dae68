#include "LzwEncoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace edgewise {

namespace {

constexpr int LargestCode = 4094; // 4095 is never assigned
constexpr std::size_t DictionarySlots = 17777;
constexpr std::size_t SubBlockSize = 255;

// String table: (prefix code, pixel) -> code, open addressing with linear probing. A slot holds
// the pair and its code packed into one word, so a probe is one load and one comparison. Lookups
// compare the pair exactly; the hash only affects speed, never the output. A small picture assigns
// few codes, so its table is smaller and clearing it costs little.
class LzwDictionary {
public:
    explicit LzwDictionary(std::size_t pixelCount)
        : hashBits_(std::clamp(static_cast<int>(std::bit_width(pixelCount)) + 1, MinHashBits, MaxHashBits)),
          slotCount_(hashBits_ == MaxHashBits ? DictionarySlots : std::size_t{1} << hashBits_) {
        Clear();
    }

    void Clear() { std::fill_n(slots_.begin(), slotCount_, EmptySlot); }

    // The slot holding (prefix, pixel), or the empty slot where it belongs.
    std::size_t Find(std::uint16_t prefix, std::uint8_t pixel) const {
        const std::uint32_t key = KeyOf(prefix, pixel);
        // Multiplicative hash: the top bits of the product, so every start lies within the table.
        std::size_t slot = (key * 0x9E3779B1u) >> (32 - hashBits_);
        while (slots_[slot] != EmptySlot && slots_[slot] >> CodeBits != key) {
            slot = slot + 1 == slotCount_ ? 0 : slot + 1;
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
    // At least twice as many slots as the codes a picture of that many pixels can assign; the
    // largest table holds all 4096 codes with room to spare.
    static constexpr int MinHashBits = 9;
    static constexpr int MaxHashBits = 14;
    // 12 bits of prefix and 8 of pixel.
    static std::uint32_t KeyOf(std::uint16_t prefix, std::uint8_t pixel) {
        return static_cast<std::uint32_t>(prefix) << 8 | pixel;
    }
    const int hashBits_;
    const std::size_t slotCount_;
    std::array<std::uint32_t, DictionarySlots> slots_;
};

// Continuations of every code, consulted before the dictionary: one place for pixels with an even
// value and one for odd ones, so that in a two-colour picture, such as an outline, every lookup is
// one load from a small array, with no compare on the way to the next lookup. A pair goes to the
// dictionary only when its place is already taken, and the place is then marked crowded, so a
// pair missing from an uncrowded place is not in the string table at all and the dictionary is
// not asked. A code's places are emptied when the code is assigned, and the single-pixel codes'
// places at every reset.
class ChildCache {
public:
    static constexpr std::uint32_t Absent = 0; // no such pair in the dictionary
    static constexpr std::uint32_t Unknown =
        0xFFFF; // the place is taken by another pixel: ask the dictionary

    void Forget(std::uint16_t code) { children_[code] = Children{}; }
    void ForgetFirst(int count) { std::fill(children_.begin(), children_.begin() + count, Children{}); }

    // The code of (prefix, pixel), Absent or Unknown.
    std::uint32_t Find(std::uint16_t prefix, std::uint8_t pixel) const {
        const Children& children = children_[prefix];
        const std::size_t place = pixel & 1u;
        const std::uint16_t tag = children.Tag[place];
        if ((tag & ~Crowded) == TagOf(pixel)) {
            return children.Code[place];
        }
        return (tag & Crowded) != 0 ? Unknown : Absent;
    }
    // Takes a new pair; false when its place is taken, and then the pair belongs in the dictionary.
    bool Add(std::uint16_t prefix, std::uint8_t pixel, std::uint16_t code) {
        Children& children = children_[prefix];
        const std::size_t place = pixel & 1u;
        if (children.Tag[place] == 0) {
            children.Tag[place] = TagOf(pixel);
            children.Code[place] = code;
            return true;
        }
        children.Tag[place] = static_cast<std::uint16_t>(children.Tag[place] | Crowded);
        return false;
    }

private:
    // A marker bit above the pixel keeps a taken place (also for pixel 0) apart from an empty one;
    // Crowded marks a place whose further pixels only the dictionary knows.
    static constexpr std::uint16_t Crowded = 0x200;
    static std::uint16_t TagOf(std::uint8_t pixel) { return static_cast<std::uint16_t>(0x100u | pixel); }
    struct Children {
        std::array<std::uint16_t, 2> Code;
        std::array<std::uint16_t, 2> Tag;
    };
    // Left uninitialised: a code's places are emptied before it is first looked up, the
    // single-pixel codes' by ForgetFirst and every other code's when it is assigned.
    std::array<Children, 4096> children_;
};

// Packs codes least significant bit first, 32 bits at a time, into one run of bytes, and cuts the
// run into data sub-blocks at the end: a code costs a shift and an or, with no test for the end of
// a sub-block at every byte.
class CodeWriter {
public:
    explicit CodeWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void Put(std::uint32_t code, int width) {
        bits_ |= std::uint64_t{code} << pendingBits_;
        pendingBits_ += width;
        if (pendingBits_ >= 32) {
            Append(static_cast<std::uint32_t>(bits_), 4);
            bits_ >>= 32;
            pendingBits_ -= 32;
        }
    }

    // Writes what is left (high bits zero) and the sub-blocks, the last one shorter, then the
    // terminator.
    void Flush() {
        Append(static_cast<std::uint32_t>(bits_), static_cast<std::size_t>((pendingBits_ + 7) / 8));
        bits_ = 0;
        pendingBits_ = 0;
        const std::size_t blocks = (length_ + SubBlockSize - 1) / SubBlockSize;
        out_.reserve(out_.size() + length_ + blocks + 1);
        for (std::size_t at = 0; at < length_; at += SubBlockSize) {
            const std::size_t block = std::min(SubBlockSize, length_ - at);
            out_.push_back(static_cast<std::uint8_t>(block));
            out_.insert(out_.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes_.begin() + static_cast<std::ptrdiff_t>(at + block));
        }
        out_.push_back(0);
        length_ = 0;
    }

private:
    // The low `count` bytes of word, lowest first.
    void Append(std::uint32_t word, std::size_t count) {
        if (length_ + sizeof word > bytes_.size()) {
            bytes_.resize(2 * bytes_.size() + 256);
        }
        const std::array<std::uint8_t, 4> little{
            static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
        std::memcpy(bytes_.data() + length_, little.data(), sizeof word);
        length_ += count;
    }

    std::vector<std::uint8_t>& out_;
    std::vector<std::uint8_t> bytes_;
    std::size_t length_ = 0;
    std::uint64_t bits_ = 0;
    int pendingBits_ = 0;
};

// The string-table state of one encoding: takes the pixels one at a time and sends the codes.
class LzwCompressor {
public:
    LzwCompressor(int initialWidth, std::size_t pixelCount, std::vector<std::uint8_t>& out)
        : dictionary_(pixelCount), writer_(out), initialWidth_(initialWidth),
          clearCode_(1 << (initialWidth - 1)), endCode_(clearCode_ + 1), codeWidth_(initialWidth),
          widthLimit_(1 << initialWidth), lastCode_(endCode_) {
        children_.ForgetFirst(clearCode_);
        writer_.Put(static_cast<std::uint32_t>(clearCode_), codeWidth_);
    }

    // Takes count pixels, pixel(i) giving the i-th. The pending string stays in locals, so that the
    // common case, a pair the cache knows, is one load and one compare per pixel.
    template <typename PixelAt> void AddPixels(int count, PixelAt pixel) {
        std::uint16_t code = pendingCode_;
        bool pending = pending_;
        for (int i = 0; i < count; ++i) {
            const std::uint8_t next = pixel(i);
            if (!pending) {
                code = next;
                pending = true;
                continue;
            }
            const std::uint32_t cached = children_.Find(code, next);
            if (cached != ChildCache::Absent && cached != ChildCache::Unknown) {
                code = static_cast<std::uint16_t>(cached);
                continue;
            }
            std::size_t slot = NoSlot;
            if (cached == ChildCache::Unknown) {
                slot = dictionary_.Find(code, next);
                if (dictionary_.Holds(slot)) {
                    code = dictionary_.CodeAt(slot);
                    continue;
                }
            }
            pending = AddString(slot, code, next);
            code = next;
        }
        pendingCode_ = code;
        pending_ = pending;
    }

    void Finish() {
        if (pending_) {
            writer_.Put(pendingCode_, codeWidth_);
        }
        writer_.Put(static_cast<std::uint32_t>(endCode_), codeWidth_);
        writer_.Flush();
    }

private:
    static constexpr std::size_t NoSlot = DictionarySlots;

    // The string `code` followed by pixel is new: send the string and give the pair a code; slot is
    // the pair's empty dictionary slot if it was looked up, else NoSlot. False when the table
    // filled up and was reset, so that no string is pending.
    // Kept out of line, so that the loop of AddPixels stays small.
    [[gnu::noinline]] bool AddString(std::size_t slot, std::uint16_t code, std::uint8_t pixel) {
        writer_.Put(code, codeWidth_);
        const auto added = static_cast<std::uint16_t>(++lastCode_);
        if (!children_.Add(code, pixel, added)) {
            dictionary_.Enter(slot != NoSlot ? slot : dictionary_.Find(code, pixel), code, pixel, added);
        }
        children_.Forget(added);
        if (lastCode_ >= widthLimit_) {
            widthLimit_ *= 2;
            ++codeWidth_;
        } else if (lastCode_ >= LargestCode) {
            // The table is full: send the single pixel on its own, then start over.
            writer_.Put(pixel, codeWidth_);
            writer_.Put(static_cast<std::uint32_t>(clearCode_), codeWidth_);
            dictionary_.Clear();
            children_.ForgetFirst(clearCode_);
            lastCode_ = endCode_;
            codeWidth_ = initialWidth_;
            widthLimit_ = 1 << initialWidth_;
            return false;
        }
        return true;
    }

    LzwDictionary dictionary_;
    ChildCache children_;
    CodeWriter writer_;
    const int initialWidth_;
    const int clearCode_;
    const int endCode_;
    int codeWidth_;
    int widthLimit_;
    int lastCode_;
    bool pending_ = false;
    std::uint16_t pendingCode_ = 0;
};

// Feeds the pixels from the top row down, left to right; one loop per pixel size so that the
// 8-bit loop reads bytes directly.
template <int BitsPerPixel>
void CompressRows(LzwCompressor& compressor, int width, int height, std::span<const std::uint8_t> rows) {
    const std::size_t rowLength = PackedRowLength(width, BitsPerPixel);
    constexpr int PerByte = 8 / BitsPerPixel;
    constexpr unsigned PixelMask = (1u << BitsPerPixel) - 1;
    for (int storedRow = height - 1; storedRow >= 0; --storedRow) {
        const std::uint8_t* row = rows.data() + static_cast<std::size_t>(storedRow) * rowLength;
        if constexpr (BitsPerPixel == 8) {
            compressor.AddPixels(width, [row](int x) { return row[x]; });
        } else {
            compressor.AddPixels(width, [row](int x) {
                const int shift = (PerByte - 1 - x % PerByte) * BitsPerPixel;
                return static_cast<std::uint8_t>(row[x / PerByte] >> shift & PixelMask);
            });
        }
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
    out.push_back(static_cast<std::uint8_t>(initialWidth - 1)); // the minimum code size
    const auto compressor = std::make_unique<LzwCompressor>(
        initialWidth, static_cast<std::size_t>(width) * static_cast<std::size_t>(height), out);
    switch (bitsPerPixel) {
    case 8:
        CompressRows<8>(*compressor, width, height, rows);
        break;
    case 4:
        CompressRows<4>(*compressor, width, height, rows);
        break;
    default:
        CompressRows<1>(*compressor, width, height, rows);
        break;
    }
    compressor->Finish();
}

} // namespace edgewise
