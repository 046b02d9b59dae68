// Tells how colourable the pages of some pictures are: for each picture, the white areas too small
// to aim a fill at, the black specks, the areas to colour and the share of black, with the settings
// that edgewise-pair's options give. Used to choose the presets on real pictures; with --pages-out
// it also writes each page and its tinted areas.

#include "BitmapWriting.h"
#include "PairArguments.h"
#include "imaging/AreaCounting.h"
#include "imaging/Pipeline.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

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
        std::printf("%-28s %6s %6s %6s %6s\n", "picture", "tiny", "specks", "areas", "ink%");
        for (const std::string_view picture : pictures) {
            WorkingImages images;
            bool loaded = false;
            bool ready = false;
            LoadSourcePicture(std::filesystem::path(picture), settings.Loading, images.SourceImage, loaded);
            ProcessImage({images.SourceImage, images.ResultImage, images.ThumbImage, ready}, settings, {});
            const PageFigures figures = CountPageAreas(images.ResultImage);
            if (pagesOut) {
                const std::string stem = std::filesystem::path(picture).stem().string();
                WriteBitmapFile24(*pagesOut / (stem + "-page.bmp"), images.ResultImage);
                WriteBitmapFile24(*pagesOut / (stem + "-tint.bmp"), TintedAreas(images.ResultImage));
            }
            std::printf("%-28s %6d %6d %6d %6.1f\n", std::filesystem::path(picture).stem().string().c_str(),
                        figures.tooSmall, figures.specks, figures.areasToColour,
                        100.0 * figures.blackPixels / figures.pixels);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "page-figures: " << error.what() << '\n';
    }
    return 1;
}
