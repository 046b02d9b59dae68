/*
 * Runs the picture through three passes, column by column: a 3 x 3 mean, a reduction to a few
 * levels and a 5 x 5 filter that ends in pure black or white. Arithmetic on pixel sums goes
 * through helpers that compute in 64 bits and throw once a result leaves the 32-bit range. All
 * work is done on copies, and the caller's images are assigned only after the last pass, so a stop
 * or an exception leaves them as they were.
 */
#include "PlainPipeline.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace edgewise::plain {

namespace {

using Wide = std::int64_t;

// Operands are themselves within 32 bits, so their 64-bit sum or product is exact and the range
// test sees the true value.
Wide Checked(Wide value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw std::overflow_error("Integer overflow");
    }
    return value;
}
Wide Add(Wide a, Wide b) {
    return Checked(a + b);
}
Wide Mul(Wide a, Wide b) {
    return Checked(a * b);
}
// The quotient is checked too, because -2147483648 / -1 gives 2147483648, one above the range.
// Truncation makes -7 / 2 equal -3.
Wide Div(Wide a, Wide b) {
    if (b == 0) {
        throw std::runtime_error("Division by zero");
    }
    return Checked(a / b); // C++ division truncates toward zero
}
int Clamp(Wide value) {
    return static_cast<int>(std::clamp<Wide>(value, 0, 255));
}

bool Inside(const Image32& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

int Channel(const Image32& image, int x, int y, int channel) {
    return channel == 0 ? image.red(x, y) : channel == 1 ? image.green(x, y) : image.blue(x, y);
}

// Events are pumped before the stop question, so a stop requested while they are handled takes
// effect after this same column.
bool AfterColumn(const PipelineHooks& hooks, int progress) {
    hooks.reportProgress(progress);
    hooks.pumpEvents();
    return hooks.shouldStop();
}

// The largest k whose level test k * 255 fits in 32 bits.
constexpr Wide LastSafeLevel = std::numeric_limits<std::int32_t>::max() / 255;

} // namespace

// Rounds a channel value down to the start of its level. With converting 4 the limits are 63, 127,
// 191 and 255: value 100 first falls below the limit for k = 2 and becomes 1 * 255 / 4 = 63. Value
// 255 is below no limit and is returned unchanged, as is any value when converting is less than 1.
int PlainLevel(int value, std::int32_t converting) {
    const Wide n = converting;
    if (n < 1) {
        return value;
    }
    const auto matches = [&](Wide k) { return value < Div(Mul(k, 255), n); };
    if (n <= 16) {
        for (Wide k = 1; k <= n; ++k) {
            if (matches(k)) {
                return static_cast<int>(Div(Mul(k - 1, 255), n));
            }
        }
        return value;
    }
    // For large N the literal loop would take millions of steps per value. k * 255 div N does not
    // decrease as k grows, so the first k that matches is found by bisection over the k whose test
    // fits in 32 bits; when none of them matches, the loop goes on to the test that overflows.
    const Wide top = std::min(n, LastSafeLevel);
    if (!matches(top)) {
        // LastSafeLevel is 8421504, and one more times 255 is 2147483775, so this call throws.
        // With N = 16843008 the last safe limit is 127: value 200 ends here, while value 100 finds
        // its level.
        if (n > LastSafeLevel) {
            Mul(LastSafeLevel + 1, 255);
        }
        return value;
    }
    Wide low = 1;
    Wide high = top; // matches(high) holds
    // Every k below `low` fails the test and `high` passes it, so both meet at the first match.
    while (low < high) {
        const Wide middle = low + (high - low) / 2;
        if (matches(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return static_cast<int>(Div(Mul(high - 1, 255), n));
}

RunOutcome PlainProcessImage(PipelineImages images, const OutlineSettings& settings,
                             const PipelineHooks& hooks) {
    const Image32& source = images.sourceImage;
    const int width = source.width();
    const int height = source.height();

    // The passes read these copies and never the source again, so changes made to it while events
    // are pumped do not reach the result.
    Image32 plainCopy = source;
    Image32 outlineImage = source;
    Image32 workImage = source;

    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            int smoothed[3];
            for (int c = 0; c < 3; ++c) {
                Wide sum = 0;
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        if (Inside(plainCopy, x + dx, y + dy)) {
                            sum = Add(sum, Channel(plainCopy, x + dx, y + dy, c));
                        }
                    }
                }
                // The divisor stays 9 at the border, where fewer neighbours exist, so edges
                // darken: a white corner has 4 pixels and gives 1020 / 9 = 113.
                smoothed[c] = Clamp(Div(sum, 9));
            }
            workImage.setPixel(x, y, static_cast<std::uint8_t>(smoothed[0]),
                               static_cast<std::uint8_t>(smoothed[1]),
                               static_cast<std::uint8_t>(smoothed[2]));
        }
        // At 355 columns the three passes report 0 to 33, 33 to 66 and 66 to 99.
        if (AfterColumn(hooks, Add(Div(Mul(x + 1, 33), 355), 0))) {
            return RunOutcome::Stopped;
        }
    }

    // Each small-picture pixel takes the smoothed pixel under its cell's centre.
    Image32 thumb = images.thumbImage;
    for (int e = 0; e < thumb.height(); ++e) {
        // From 355 to 72 pixels, the first cell samples 355 / 144 = 2 and the last 143 * 355 / 144
        // = 352, so the index stays inside the source.
        const int sourceY = (2 * e + 1) * height / (2 * thumb.height());
        for (int d = 0; d < thumb.width(); ++d) {
            const int sourceX = (2 * d + 1) * width / (2 * thumb.width());
            thumb.setPixel(d, e, workImage.red(sourceX, sourceY), workImage.green(sourceX, sourceY),
                           workImage.blue(sourceX, sourceY));
        }
    }

    // Comes after the small picture is taken, which therefore uses smoothed pixels even when
    // smoothing is switched off for the outline.
    if (!settings.MakeSmoothing) {
        workImage = plainCopy;
    }

    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            int levels[3];
            for (int c = 0; c < 3; ++c) {
                levels[c] = PlainLevel(Channel(workImage, x, y, c), settings.Converting);
            }
            // Writing in place is fine here because a level depends on its own pixel alone; the
            // filter pass reads neighbours and needs a separate target.
            workImage.setPixel(x, y, static_cast<std::uint8_t>(levels[0]),
                               static_cast<std::uint8_t>(levels[1]), static_cast<std::uint8_t>(levels[2]));
        }
        if (AfterColumn(hooks, Add(Div(Mul(x + 1, 33), 355), 33))) {
            return RunOutcome::Stopped;
        }
    }

    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Wide sums[3] = {0, 0, 0};
            for (int dx = -2; dx <= 2; ++dx) {
                for (int dy = -2; dy <= 2; ++dy) {
                    if (!Inside(workImage, x + dx, y + dy)) {
                        continue;
                    }
                    // Offsets -2 to 2 map to filter indices 1 to 5.
                    const Wide weight = settings.filter(dx + 3, dy + 3);
                    if (weight == 0) {
                        continue;
                    }
                    for (int c = 0; c < 3; ++c) {
                        sums[c] = Add(sums[c], Mul(weight, Channel(workImage, x + dx, y + dy, c)));
                    }
                }
            }
            int total = 0;
            for (int c = 0; c < 3; ++c) {
                // A Scale of zero throws here. Each channel is clamped before adding, so a very
                // bright one cannot make up for a dark one.
                total += Clamp(Add(Div(sums[c], settings.Scale), settings.Offset));
            }
            // 765 is 3 * 255, so a pixel turns white only if all three channels reach 255; a total
            // of 764 already gives black.
            const std::uint8_t value = total == 765 ? 255 : 0;
            outlineImage.setPixel(x, y, value, value, value);
        }
        if (AfterColumn(hooks, Add(Div(Mul(x + 1, 33), 355), 66))) {
            return RunOutcome::Stopped;
        }
    }

    images.resultImage = outlineImage;
    images.thumbImage = thumb;
    images.resultReady = true;
    return RunOutcome::Completed;
}

} // namespace edgewise::plain
