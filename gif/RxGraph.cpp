#include "RxGraph.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace edgewise {

namespace {

// Above the largest squared distance between two colours (3 * 255^2 = 195,075).
constexpr std::int32_t NoDistance = 196608;
constexpr std::uint8_t FillGrey = 128;

std::uint8_t Widened(std::uint8_t mask) {
    return static_cast<std::uint8_t>(mask << 1);
}

// Slot of the entry holding this masked colour, or the first empty slot on its probe path.
int FindSlot(const ColorHistogram& histogram, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    int slot = ColorHash(red, green, blue);
    for (;;) {
        const std::uint16_t number = histogram.Slots[static_cast<std::size_t>(slot)];
        if (number == EmptySlot) {
            return slot;
        }
        const HistogramEntry& entry = histogram.Entries[number];
        if (entry.Red == red && entry.Green == green && entry.Blue == blue) {
            return slot;
        }
        slot = slot + 1 == HistogramSlotCount ? 0 : slot + 1;
    }
}

// A pixel as one little-endian word: blue in the low byte, then green, red and the unused byte.
static_assert(std::endian::native == std::endian::little);
std::uint32_t PixelWord(const std::uint8_t* pixel) {
    std::uint32_t word;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

// The word mask of the histogram's channel masks; it also drops the unused byte.
std::uint32_t MaskWord(const ColorHistogram& histogram) {
    return static_cast<std::uint32_t>(histogram.MaskRed) << 16 |
           static_cast<std::uint32_t>(histogram.MaskGreen) << 8 | histogram.MaskBlue;
}

std::uint8_t BlueOf(std::uint32_t color) {
    return static_cast<std::uint8_t>(color);
}
std::uint8_t GreenOf(std::uint32_t color) {
    return static_cast<std::uint8_t>(color >> 8);
}
std::uint8_t RedOf(std::uint32_t color) {
    return static_cast<std::uint8_t>(color >> 16);
}

// The entries of the two colours met last. A run ends where the colour changes, so one remembered
// colour would never match; an outline alternates between two, whose entries are then found
// without probing. Entries never move while a pass runs, so a remembered number stays right.
class RecentEntries {
public:
    // The remembered entry number of the masked colour, or EmptySlot.
    std::uint16_t Find(std::uint32_t color) const {
        if (colors_[0] == color) {
            return numbers_[0];
        }
        return colors_[1] == color ? numbers_[1] : EmptySlot;
    }
    // Whether two colours are remembered; Color(0) is the one met last.
    bool HoldsTwo() const { return numbers_[1] != EmptySlot; }
    std::uint32_t Color(std::size_t which) const { return colors_[which]; }
    std::uint16_t Number(std::size_t which) const { return numbers_[which]; }
    void Remember(std::uint32_t color, std::uint16_t number) {
        colors_[1] = colors_[0];
        numbers_[1] = numbers_[0];
        colors_[0] = color;
        numbers_[0] = number;
    }

private:
    // A masked colour never has the unused byte set, so these match nothing.
    std::array<std::uint32_t, 2> colors_{~0u, ~0u};
    std::array<std::uint16_t, 2> numbers_{EmptySlot, EmptySlot};
};

// Entry numbers of the colours met in one pass, in front of the colour table, placed by a hash of
// the masked colour. A place keeps the colour with its number, so a colour sharing the place with
// another is told apart without reading the entry; the table is asked only on a miss, and it
// returns the same entry, so the counts and the numbering stay as the table alone would give them.
// Entries never move while a pass runs, so a remembered number stays right.
class EntryCache {
public:
    // A small picture has few colours to keep apart, and clearing a cache sized for a large one
    // would cost more than its whole scan.
    explicit EntryCache(std::size_t pixelCount)
        : placeBits_(
              std::clamp(static_cast<int>(std::bit_width(pixelCount)) - 2, MinPlaceBits, MaxPlaceBits)) {
        std::fill_n(places_.begin(), std::size_t{1} << placeBits_, Vacant);
    }

    // The entry number of the masked colour, or EmptySlot.
    std::uint16_t Find(std::uint32_t color) const {
        const std::uint64_t place = places_[PlaceOf(color)];
        return static_cast<std::uint32_t>(place) == color ? static_cast<std::uint16_t>(place >> 32)
                                                          : EmptySlot;
    }
    void Remember(std::uint32_t color, std::uint16_t number) {
        places_[PlaceOf(color)] = std::uint64_t{number} << 32 | color;
    }

private:
    static constexpr int MinPlaceBits = 8;
    static constexpr int MaxPlaceBits = 12;
    // A masked colour never has the unused byte set, so this matches nothing.
    static constexpr std::uint64_t Vacant = ~std::uint64_t{0};
    // The top bits of a 64-bit product: colours on an even ramp, common in pictures, spread over
    // the places, where the top bits of a 32-bit product gathered some of them in the same places.
    std::size_t PlaceOf(std::uint32_t color) const {
        return static_cast<std::size_t>((std::uint64_t{color} * 0x9E3779B97F4A7C15u) >> (64 - placeBits_));
    }
    int placeBits_;
    std::array<std::uint64_t, std::size_t{1} << MaxPlaceBits> places_;
};

// How many of the count pixels from `pixels` on have the masked colour `color`; the first one has
// it. Outlines are long runs of one colour, so runs are counted four pixels at a time.
std::size_t RunLength(const std::uint8_t* pixels, std::size_t count, std::uint32_t color,
                      std::uint32_t mask) {
    std::size_t length = 1;
    if (length < count && (PixelWord(pixels + 4 * length) & mask) != color) {
        return length;
    }
#if defined(__SSE2__)
    const __m128i masks = _mm_set1_epi32(static_cast<int>(mask));
    const __m128i colors = _mm_set1_epi32(static_cast<int>(color));
    while (length + 4 <= count) {
        const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 4 * length));
        const __m128i equal = _mm_cmpeq_epi32(_mm_and_si128(words, masks), colors);
        const auto same = static_cast<unsigned>(_mm_movemask_epi8(equal));
        if (same != 0xFFFF) {
            return length + static_cast<std::size_t>(std::countr_one(same)) / 4;
        }
        length += 4;
    }
#endif
    while (length < count && (PixelWord(pixels + 4 * length) & mask) == color) {
        ++length;
    }
    return length;
}

// A stretch of pixels that all have one of two masked colours, such as most of an outline: how
// many pixels it covers (a multiple of 8) and how many of them have the first colour. Eight pixels
// are checked at once, with no branch at the ends of the runs inside the stretch.
struct TwoColourStretch {
    std::size_t Length = 0;
    std::size_t FirstColour = 0;
};

#if defined(__SSE2__)
struct TwoColourMatch {
    __m128i First;  // lanes of the first colour
    __m128i Second; // lanes of the second colour
};
TwoColourMatch MatchTwoColours(const std::uint8_t* pixels, __m128i masks, __m128i first, __m128i second) {
    const __m128i words = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)), masks);
    return {_mm_cmpeq_epi32(words, first), _mm_cmpeq_epi32(words, second)};
}
bool AllMatch(const TwoColourMatch& low, const TwoColourMatch& high) {
    const __m128i matched =
        _mm_and_si128(_mm_or_si128(low.First, low.Second), _mm_or_si128(high.First, high.Second));
    return _mm_movemask_epi8(matched) == 0xFFFF;
}
int FirstColourCount(const TwoColourMatch& match) {
    return std::popcount(static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(match.First))));
}
#endif

TwoColourStretch CountTwoColourStretch(const std::uint8_t* pixels, std::size_t count, std::uint32_t first,
                                       std::uint32_t second, std::uint32_t mask) {
    TwoColourStretch stretch;
#if defined(__SSE2__)
    const __m128i masks = _mm_set1_epi32(static_cast<int>(mask));
    const __m128i firsts = _mm_set1_epi32(static_cast<int>(first));
    const __m128i seconds = _mm_set1_epi32(static_cast<int>(second));
    while (stretch.Length + 8 <= count) {
        const std::uint8_t* at = pixels + 4 * stretch.Length;
        const TwoColourMatch low = MatchTwoColours(at, masks, firsts, seconds);
        const TwoColourMatch high = MatchTwoColours(at + 16, masks, firsts, seconds);
        if (!AllMatch(low, high)) {
            break;
        }
        stretch.FirstColour += static_cast<std::size_t>(FirstColourCount(low) + FirstColourCount(high));
        stretch.Length += 8;
    }
#else
    (void)pixels, (void)count, (void)first, (void)second, (void)mask;
#endif
    return stretch;
}

// The same stretch, writing each pixel's index: firstIndex or secondIndex. Returns its length.
std::size_t WriteTwoColourStretch(const std::uint8_t* pixels, std::size_t count, std::uint32_t first,
                                  std::uint32_t second, std::uint32_t mask, std::uint8_t firstIndex,
                                  std::uint8_t secondIndex, std::uint8_t* indices) {
    std::size_t length = 0;
#if defined(__SSE2__)
    const __m128i masks = _mm_set1_epi32(static_cast<int>(mask));
    const __m128i firsts = _mm_set1_epi32(static_cast<int>(first));
    const __m128i seconds = _mm_set1_epi32(static_cast<int>(second));
    const __m128i firstIndices = _mm_set1_epi32(firstIndex);
    const __m128i secondIndices = _mm_set1_epi32(secondIndex);
    while (length + 8 <= count) {
        const std::uint8_t* at = pixels + 4 * length;
        const TwoColourMatch low = MatchTwoColours(at, masks, firsts, seconds);
        const TwoColourMatch high = MatchTwoColours(at + 16, masks, firsts, seconds);
        if (!AllMatch(low, high)) {
            break;
        }
        const __m128i lowIndices =
            _mm_or_si128(_mm_and_si128(low.First, firstIndices), _mm_and_si128(low.Second, secondIndices));
        const __m128i highIndices =
            _mm_or_si128(_mm_and_si128(high.First, firstIndices), _mm_and_si128(high.Second, secondIndices));
        const __m128i words = _mm_packs_epi32(lowIndices, highIndices);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(indices + length), _mm_packus_epi16(words, words));
        length += 8;
    }
#else
    (void)pixels, (void)count, (void)first, (void)second, (void)mask, (void)firstIndex, (void)secondIndex,
        (void)indices;
#endif
    return length;
}

// The palette split into channels, so that distances to all 256 entries are computed side by side.
struct PlanarPalette {
    std::array<std::int32_t, 256> Red;
    std::array<std::int32_t, 256> Green;
    std::array<std::int32_t, 256> Blue;

    explicit PlanarPalette(PaletteBytes palette) {
        for (std::size_t index = 0; index < 256; ++index) {
            Blue[index] = palette[index * 4];
            Green[index] = palette[index * 4 + 1];
            Red[index] = palette[index * 4 + 2];
        }
    }
};

// The palette index with the smallest squared distance to the entry's colour, the lowest index
// among equal distances: the smallest key distance * 256 + index, one minimum the compiler
// vectorises. The baseline x86-64 instruction set has no 32-bit vector multiply or minimum, so an
// AVX2 copy is chosen at load time where the processor has it; both copies compute the same
// integers.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target_clones("avx2", "default")]]
#endif
std::uint8_t
NearestPaletteIndex(const PlanarPalette& palette, const HistogramEntry& entry) {
    const std::int32_t entryRed = entry.Red;
    const std::int32_t entryGreen = entry.Green;
    const std::int32_t entryBlue = entry.Blue;
    std::int32_t bestKey = NoDistance << 8;
    for (std::int32_t index = 0; index < 256; ++index) {
        const std::int32_t red = entryRed - palette.Red[static_cast<std::size_t>(index)];
        const std::int32_t green = entryGreen - palette.Green[static_cast<std::size_t>(index)];
        const std::int32_t blue = entryBlue - palette.Blue[static_cast<std::size_t>(index)];
        bestKey = std::min(bestKey, (red * red + green * green + blue * blue) << 8 | index);
    }
    return static_cast<std::uint8_t>(bestKey);
}

} // namespace

void ColorHistogram::Reset() {
    EntryCount = 0;
    Slots.fill(EmptySlot);
}

void ColorHistogram::Masks::Widen() {
    if (Red < Green) {
        Green = Widened(Green);
    } else if (Red > Blue) {
        Red = Widened(Red);
    } else {
        Blue = Widened(Blue);
    }
}

namespace {

// The scan goes in chunks and picks for each one how to walk it, from how the previous chunk
// went: by runs, which suits outlines, or pixel by pixel, where colours change nearly every pixel
// and a branch at each run end would mostly be mispredicted. Both ways count the same pixels in
// the same order.
constexpr std::size_t ChunkLength = 64;

// Whether the colour changed at more than half of the pixels walked; a row's short last chunk
// counts by its own length, so it does not turn a picture of short runs back to runs each row.
bool MostlyShortRuns(std::size_t changes, std::size_t walked) {
    return changes * 2 > walked;
}

// The cache missed: the table's entry for the masked colour, added if new, EmptySlot when the
// table is full.
[[gnu::noinline]] std::uint16_t AddOrFindInTable(ColorHistogram& histogram, EntryCache& cache,
                                                 std::uint32_t color) {
    const int slot = FindSlot(histogram, RedOf(color), GreenOf(color), BlueOf(color));
    std::uint16_t& slotNumber = histogram.Slots[static_cast<std::size_t>(slot)];
    if (slotNumber == EmptySlot) {
        if (histogram.EntryCount == HistogramCapacity) {
            return EmptySlot;
        }
        slotNumber = static_cast<std::uint16_t>(histogram.EntryCount);
        histogram.Entries[slotNumber] = HistogramEntry{BlueOf(color), GreenOf(color), RedOf(color), 0, 0};
        ++histogram.EntryCount;
    }
    cache.Remember(color, slotNumber);
    return slotNumber;
}

// The entry number of the masked colour, a new entry if the colour is new; EmptySlot when the
// table is full. The table is asked only when the cache misses.
std::uint16_t FindOrAddEntry(ColorHistogram& histogram, EntryCache& cache, std::uint32_t color) {
    const std::uint16_t number = cache.Find(color);
    return number != EmptySlot ? number : AddOrFindInTable(histogram, cache, color);
}

// The entry number of a masked colour the histogram holds.
[[gnu::noinline]] std::uint16_t FindInTable(const ColorHistogram& histogram, EntryCache& cache,
                                            std::uint32_t color) {
    const std::uint16_t number = histogram.Slots[static_cast<std::size_t>(
        FindSlot(histogram, RedOf(color), GreenOf(color), BlueOf(color)))];
    cache.Remember(color, number);
    return number;
}
std::uint16_t FindEntry(const ColorHistogram& histogram, EntryCache& cache, std::uint32_t color) {
    const std::uint16_t number = cache.Find(color);
    return number != EmptySlot ? number : FindInTable(histogram, cache, color);
}

} // namespace

bool FillHistogram(ColorHistogram& histogram, const Image32& picture) {
    // The rows of an Image32 carry no padding, so the scan is one run over all pixels, and a run
    // of one colour is counted once, however many rows it spans.
    const std::uint8_t* pixels = picture.bytes().data();
    const std::size_t count =
        static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
    const std::uint32_t mask = MaskWord(histogram);
    RecentEntries recent;
    EntryCache cache(count);
    bool shortRuns = false;
    for (std::size_t at = 0; at < count;) {
        const std::size_t chunkStart = at;
        const std::size_t chunkEnd = std::min(count, at + ChunkLength);
        std::size_t changes = 0;
        if (shortRuns) {
            std::uint32_t previous = PixelWord(pixels + 4 * at) & mask;
            for (; at < chunkEnd; ++at) {
                const std::uint32_t color = PixelWord(pixels + 4 * at) & mask;
                changes += color != previous ? 1 : 0;
                previous = color;
                const std::uint16_t number = FindOrAddEntry(histogram, cache, color);
                if (number == EmptySlot) {
                    return false;
                }
                ++histogram.Entries[number].PixelCount;
            }
        } else {
            while (at < chunkEnd) {
                const std::uint32_t color = PixelWord(pixels + 4 * at) & mask;
                const std::size_t run = RunLength(pixels + 4 * at, count - at, color, mask);
                std::uint16_t number = recent.Find(color);
                const bool recentColour = number != EmptySlot;
                if (!recentColour) {
                    number = FindOrAddEntry(histogram, cache, color);
                    if (number == EmptySlot) {
                        return false;
                    }
                    recent.Remember(color, number);
                }
                histogram.Entries[number].PixelCount += static_cast<std::int32_t>(run);
                at += run;
                ++changes;
                // Back to one of the last two colours: the picture may go on in just these two.
                if (recentColour && recent.HoldsTwo()) {
                    const TwoColourStretch stretch = CountTwoColourStretch(
                        pixels + 4 * at, count - at, recent.Color(0), recent.Color(1), mask);
                    histogram.Entries[recent.Number(0)].PixelCount +=
                        static_cast<std::int32_t>(stretch.FirstColour);
                    histogram.Entries[recent.Number(1)].PixelCount +=
                        static_cast<std::int32_t>(stretch.Length - stretch.FirstColour);
                    at += stretch.Length;
                }
            }
        }
        shortRuns = MostlyShortRuns(changes, at - chunkStart);
    }
    return true;
}

void ChoosePopularColors(ColorHistogram& histogram, PaletteBytes palette) {
    const auto entries = std::span(histogram.Entries).first(static_cast<std::size_t>(histogram.EntryCount));
    // Most pixels first; among equal counts the lowest entry number, i.e. the colour first seen.
    // Both go into one key, fewer pixels and then a higher number giving a larger key, so that
    // plain integers are sorted; the keys are all different, so the order is the same whatever
    // the sorting method.
    std::vector<std::uint64_t> keys(entries.size());
    for (std::size_t number = 0; number < entries.size(); ++number) {
        const auto fewer =
            static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max() - entries[number].PixelCount);
        keys[number] = static_cast<std::uint64_t>(fewer) << 16 | number;
    }
    const std::size_t chosen = std::min<std::size_t>(256, keys.size());
    const auto chosenEnd = keys.begin() + static_cast<std::ptrdiff_t>(chosen);
    if (chosen < keys.size()) {
        std::nth_element(keys.begin(), chosenEnd, keys.end());
    }
    std::sort(keys.begin(), chosenEnd);
    const auto numberOf = [&keys](std::size_t index) { return static_cast<std::uint16_t>(keys[index]); };
    for (std::size_t index = 0; index < chosen; ++index) {
        HistogramEntry& entry = entries[numberOf(index)];
        entry.PaletteIndex = static_cast<std::uint8_t>(index);
        entry.PixelCount = 0;
        palette[index * 4] = entry.Blue;
        palette[index * 4 + 1] = entry.Green;
        palette[index * 4 + 2] = entry.Red;
        palette[index * 4 + 3] = 0;
    }
    for (std::size_t index = chosen; index < 256; ++index) {
        palette[index * 4] = FillGrey;
        palette[index * 4 + 1] = FillGrey;
        palette[index * 4 + 2] = FillGrey;
        palette[index * 4 + 3] = 0;
    }
    // Colours left without an entry of their own take the nearest one, searched once per colour.
    if (keys.size() > chosen) {
        const PlanarPalette planar(palette);
        for (HistogramEntry& entry : entries) {
            if (entry.PixelCount > 0) {
                entry.PaletteIndex = NearestPaletteIndex(planar, entry);
            }
        }
    }
}

void WriteIndexRows(const ColorHistogram& histogram, const Image32& picture,
                    std::span<std::uint8_t> indexRows) {
    const auto width = static_cast<std::size_t>(picture.width());
    const std::size_t indexRowLength = IndexRowLength(picture.width());
    const std::uint32_t mask = MaskWord(histogram);
    // Runs of one colour take one lookup and one fill; chunks of short runs go pixel by pixel.
    RecentEntries recent;
    EntryCache cache(width * static_cast<std::size_t>(picture.height()));
    bool shortRuns = false;
    for (int row = 0; row < picture.height(); ++row) {
        const std::uint8_t* pixels = picture.bytes().data() + static_cast<std::size_t>(row) * width * 4;
        std::uint8_t* indices = indexRows.data() + static_cast<std::size_t>(row) * indexRowLength;
        for (std::size_t x = 0; x < width;) {
            const std::size_t chunkStart = x;
            const std::size_t chunkEnd = std::min(width, x + ChunkLength);
            std::size_t changes = 0;
            if (shortRuns) {
                std::uint32_t previous = PixelWord(pixels + 4 * x) & mask;
                for (; x < chunkEnd; ++x) {
                    const std::uint32_t color = PixelWord(pixels + 4 * x) & mask;
                    changes += color != previous ? 1 : 0;
                    previous = color;
                    indices[x] = histogram.Entries[FindEntry(histogram, cache, color)].PaletteIndex;
                }
            } else {
                while (x < chunkEnd) {
                    const std::uint32_t color = PixelWord(pixels + 4 * x) & mask;
                    const std::size_t run = RunLength(pixels + 4 * x, width - x, color, mask);
                    std::uint16_t number = recent.Find(color);
                    const bool recentColour = number != EmptySlot;
                    if (!recentColour) {
                        number = FindEntry(histogram, cache, color);
                        recent.Remember(color, number);
                    }
                    std::memset(indices + x, histogram.Entries[number].PaletteIndex, run);
                    x += run;
                    ++changes;
                    if (recentColour && recent.HoldsTwo()) {
                        x += WriteTwoColourStretch(
                            pixels + 4 * x, width - x, recent.Color(0), recent.Color(1), mask,
                            histogram.Entries[recent.Number(0)].PaletteIndex,
                            histogram.Entries[recent.Number(1)].PaletteIndex, indices + x);
                    }
                }
            }
            shortRuns = MostlyShortRuns(changes, x - chunkStart);
        }
    }
}

namespace {

// The masks after each widening, from the full masks on; after 24 widenings every bit is dropped
// and further widenings change nothing.
constexpr int MostWidenings = 24;
std::array<std::array<std::uint8_t, 3>, MostWidenings + 1> WideningSequence() {
    ColorHistogram::Masks masks;
    std::array<std::array<std::uint8_t, 3>, MostWidenings + 1> sequence{};
    for (auto& step : sequence) {
        step = {masks.Red, masks.Green, masks.Blue};
        masks.Widen();
    }
    return sequence;
}

void SetMasks(ColorHistogram& histogram, const std::array<std::uint8_t, 3>& masks) {
    histogram.MaskRed = masks[0];
    histogram.MaskGreen = masks[1];
    histogram.MaskBlue = masks[2];
}

} // namespace

// The histogram of the first masks in the widening sequence under which the picture has at most
// HistogramCapacity colours, given that the full masks fail. Each widening merges colours and
// never splits them, so the count only falls along the sequence and the first fitting masks are
// found by bisection: a few passes instead of one per widening, with the same final histogram.
void FillWithFirstFittingMasks(ColorHistogram& histogram, const Image32& picture) {
    const auto sequence = WideningSequence();
    int failing = 0;             // masks known to fail
    int fitting = MostWidenings; // masks known to fit: one colour at most
    int filled = -1;             // the masks the histogram now holds a complete count of
    while (fitting - failing > 1) {
        const int middle = failing + (fitting - failing) / 2;
        histogram.Reset();
        SetMasks(histogram, sequence[static_cast<std::size_t>(middle)]);
        if (FillHistogram(histogram, picture)) {
            fitting = middle;
            filled = middle;
        } else {
            failing = middle;
            filled = -1;
        }
    }
    SetMasks(histogram, sequence[static_cast<std::size_t>(fitting)]);
    if (filled != fitting) {
        histogram.Reset();
        FillHistogram(histogram, picture);
    }
}

void ReduceByPopularity(const Image32& picture, PaletteBytes palette, std::span<std::uint8_t> indexRows) {
    const auto histogram = std::make_unique<ColorHistogram>();
    if (!FillHistogram(*histogram, picture)) {
        FillWithFirstFittingMasks(*histogram, picture);
    }
    ChoosePopularColors(*histogram, palette);
    WriteIndexRows(*histogram, picture, indexRows);
}

IndexedPicture ReduceToIndexedPicture(const Image32& bitmap) {
    if (bitmap.isEmpty()) {
        throw std::runtime_error("Bitmap image is not valid");
    }
    IndexedPicture indexed;
    indexed.Width = bitmap.width();
    indexed.Height = bitmap.height();
    // Zero-filled, so the padding of every index row is 0.
    indexed.Rows.assign(IndexRowLength(indexed.Width) * static_cast<std::size_t>(indexed.Height), 0);
    ReduceByPopularity(bitmap, indexed.Palette, indexed.Rows);
    return indexed;
}

std::vector<std::uint8_t> BitmapToIndexedStream(const Image32& bitmap, int bitsPerPixel,
                                                ReductionMethod method) {
    if (bitsPerPixel != 8 || method != ReductionMethod::Popularity) {
        throw std::invalid_argument("Only the 8-bit popularity reduction is supported");
    }
    const IndexedPicture indexed = ReduceToIndexedPicture(bitmap);

    std::vector<std::uint8_t> stream(IndexedHeaderSize + indexed.Rows.size());
    bmp::FileHeader file;
    file.fileSize = static_cast<std::uint32_t>(IndexedHeaderSize + indexed.Rows.size());
    file.pixelOffset = static_cast<std::uint32_t>(IndexedHeaderSize);
    bmp::WriteFileHeader(stream, file);
    bmp::InfoHeader info;
    info.width = indexed.Width;
    info.height = indexed.Height;
    info.bitsPerPixel = 8;
    info.imageSize = static_cast<std::uint32_t>(indexed.Rows.size());
    bmp::WriteInfoHeader(std::span(stream).subspan(bmp::FileHeaderSize), info);
    std::copy(indexed.Palette.begin(), indexed.Palette.end(), stream.begin() + IndexedPaletteOffset);
    std::copy(indexed.Rows.begin(), indexed.Rows.end(), stream.begin() + IndexedHeaderSize);
    return stream;
}

} // namespace edgewise
