#include "bench/BenchPictures.h"

#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"
#include "settings/OutlineSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace edgewise::bench {

namespace {

// A small deterministic generator, so every run measures the same pixels.
class Noise {
public:
    int next(int range) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(range));
    }

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

std::uint8_t Clamp(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

struct Disc {
    int cx, cy, radius;
    int red, green, blue;
};

} // namespace

Image32 PhotoLikePicture() {
    Image32 picture(PictureWidth, PictureHeight);
    constexpr std::array<Disc, 5> discs{{
        {90, 80, 45, 230, 40, 30},
        {250, 120, 70, 30, 160, 60},
        {170, 210, 35, 250, 220, 40},
        {310, 40, 25, 255, 255, 255},
        {40, 220, 30, 20, 20, 120},
    }};
    Noise noise;
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            // Sky-like gradient with a soft horizontal band.
            int red = 60 + x * 120 / PictureWidth;
            int green = 90 + y * 100 / PictureHeight;
            int blue = 200 - y * 120 / PictureHeight + static_cast<int>(25 * std::sin(x * 0.05));
            for (const Disc& disc : discs) {
                const int dx = x - disc.cx;
                const int dy = y - disc.cy;
                if (dx * dx + dy * dy <= disc.radius * disc.radius) {
                    const int shade = (dx + dy) / 4;
                    red = disc.red + shade;
                    green = disc.green + shade;
                    blue = disc.blue + shade;
                }
            }
            // A striped fence along the bottom: many hard vertical edges.
            if (y > 240 && (x / 6) % 2 == 0) {
                red = green = blue = 245;
            }
            const int grain = noise.next(9) - 4;
            picture.setPixel(x, y, Clamp(red + grain), Clamp(green + grain), Clamp(blue + grain));
        }
    }
    return picture;
}

Image32 OutlinePicture() {
    OutlineSettings settings;
    InitDefaultSettings(settings);
    const Image32 source = PhotoLikePicture();
    Image32 result(PictureWidth, PictureHeight);
    Image32 thumb(ThumbWidth, ThumbHeight);
    bool ready = false;
    ProcessImage({source, result, thumb, ready}, settings, {});
    if (!ready) {
        throw std::runtime_error("the pipeline gave no outline for the benchmark picture");
    }
    return result;
}

Image32 SmallPicture256() {
    // 256 colours on a smooth ramp; the pixel's colour number follows a gradient with a little
    // noise, so a few colours are common and the rest rare, as in a small photograph.
    std::array<std::array<std::uint8_t, 3>, 256> colours{};
    for (int i = 0; i < 256; ++i) {
        colours[static_cast<std::size_t>(i)] = {Clamp(i), Clamp(255 - i), Clamp((i * 7) % 256)};
    }
    Image32 picture(ThumbWidth, ThumbHeight);
    Noise noise;
    int pixel = 0;
    for (int y = 0; y < ThumbHeight; ++y) {
        for (int x = 0; x < ThumbWidth; ++x, ++pixel) {
            // The first 256 pixels take every colour once, so all 256 are present.
            const int index = pixel < 256 ? pixel : std::clamp((x + y) * 2 + noise.next(24) - 12, 0, 255);
            const auto& colour = colours[static_cast<std::size_t>(index)];
            picture.setPixel(x, y, colour[0], colour[1], colour[2]);
        }
    }
    return picture;
}

} // namespace edgewise::bench
