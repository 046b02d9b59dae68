// Tells how colourable the pages of some pictures are: for each picture, the white areas too small
// to aim a fill at, the black specks, the areas to colour and the share of black, with the settings
// that edgewise-pair's options give, and the share of the white areas that stay apart under a fill
// that also steps diagonally (100 % means no fill can leak). Used to choose the presets on real
// pictures; with --pages-out it also writes each page and its tinted areas. ms is the time the page
// took to make, from the loaded picture (run it under taskset for one core).

#include "BitmapWriting.h"
#include "PairArguments.h"
#include "imaging/AreaCounting.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace {

// Share (0..100) of the white 4-connected areas that are alone in their 8-connected area.
double SeparateUnderDiagonalFill(const edgewise::Image32& page) {
    using namespace edgewise;
    const int width = page.width();
    const int height = page.height();
    const std::vector<std::uint32_t> white = WhiteMask(page);
    const Components areas = LabelComponents(white, width, height);
    // 8-connected areas by joining each white pixel with its white diagonal neighbours' areas.
    std::vector<std::int32_t> parent(areas.size.size());
    for (std::size_t i = 0; i < parent.size(); ++i) {
        parent[i] = static_cast<std::int32_t>(i);
    }
    const auto root = [&](std::int32_t a) {
        while (parent[static_cast<std::size_t>(a)] != a) {
            a = parent[static_cast<std::size_t>(a)];
        }
        return a;
    };
    for (int y = 0; y + 1 < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto at = static_cast<std::size_t>(y * width + x);
            if (!white[at]) {
                continue;
            }
            for (const int dx : {-1, 1}) {
                if (x + dx < 0 || x + dx >= width) {
                    continue;
                }
                const auto below = static_cast<std::size_t>((y + 1) * width + x + dx);
                if (white[below]) {
                    const std::int32_t a = root(areas.label[at]);
                    const std::int32_t b = root(areas.label[below]);
                    parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
                }
            }
        }
    }
    std::vector<int> members(parent.size(), 0);
    int whiteAreas = 0;
    std::set<std::int32_t> seen;
    for (std::size_t at = 0; at < white.size(); ++at) {
        if (white[at] && seen.insert(areas.label[at]).second) {
            ++whiteAreas;
            ++members[static_cast<std::size_t>(root(areas.label[at]))];
        }
    }
    int alone = 0;
    for (const std::int32_t area : seen) {
        alone += members[static_cast<std::size_t>(root(area))] == 1 ? 1 : 0;
    }
    return whiteAreas == 0 ? 100.0 : 100.0 * alone / whiteAreas;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace edgewise;
    // Options with their values go to edgewise-pair's parser; everything else is a picture.
    std::vector<std::string_view> options;
    std::vector<std::string_view> pictures;
    std::optional<std::filesystem::path> pagesOut; // --pages-out DIR: NAME-page.bmp and NAME-tint.bmp
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (argument == "--pages-out" && at + 1 < argc) {
            pagesOut = std::filesystem::path(argv[++at]);
        } else if (argument.starts_with("--") && at + 1 < argc) {
            options.push_back(argument);
            options.emplace_back(argv[++at]);
        } else {
            pictures.push_back(argument);
        }
    }
    options.insert(options.end(), {"picture", "outdir", "0"});
    try {
        const OutlineSettings settings = ParsePairArguments(options).Settings;
        std::printf("%-28s %6s %6s %6s %6s %9s %7s\n", "picture", "tiny", "specks", "areas", "ink%", "separate%",
                    "ms");
        for (const std::string_view picture : pictures) {
            WorkingImages images;
            bool loaded = false;
            bool ready = false;
            LoadSourcePicture(std::filesystem::path(picture), settings.Loading, images.SourceImage, loaded);
            const auto start = std::chrono::steady_clock::now();
            ProcessImage({images.SourceImage, images.ResultImage, images.ThumbImage, ready}, settings, {});
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            const PageFigures figures = CountPageAreas(images.ResultImage);
            if (pagesOut) {
                const std::string stem = std::filesystem::path(picture).stem().string();
                WriteBitmapFile24(*pagesOut / (stem + "-page.bmp"), images.ResultImage);
                WriteBitmapFile24(*pagesOut / (stem + "-tint.bmp"), TintedAreas(images.ResultImage));
            }
            std::printf("%-28s %6d %6d %6d %6.1f %9.1f %7.1f\n",
                        std::filesystem::path(picture).stem().string().c_str(), figures.tooSmall,
                        figures.specks, figures.areasToColour, 100.0 * figures.blackPixels / figures.pixels,
                        SeparateUnderDiagonalFill(images.ResultImage), took.count());
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "page-figures: " << error.what() << '\n';
    }
    return 1;
}
