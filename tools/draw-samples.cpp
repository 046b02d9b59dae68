// Draws the demo game's pictures into OUTDIR: the sources of the built-in pairs, the title picture
// main.gif and the sample pictures to try in the program. The same pictures come out on every run.

#include "BitmapWriting.h"
#include "DemoPictures.h"
#include "gif/RxGIF.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

void DrawSamples(const std::filesystem::path& outDir) {
    for (const auto& pictures : {edgewise::DrawBuiltInPictures(), edgewise::DrawSamplePictures()}) {
        for (const edgewise::DemoPicture& picture : pictures) {
            edgewise::WriteBitmapFile24(outDir / picture.FileName, picture.Picture);
        }
    }
    edgewise::TGIFImage title;
    title.SetFromBitmap(edgewise::DrawTitlePicture());
    title.WriteToFile(outDir / "main.gif");
}

} // namespace

int main(int argc, char* argv[]) {
    constexpr std::string_view Usage = "usage: draw-samples OUTDIR\n";
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (argument == "--help") {
        std::cout << Usage
                  << "Draws the demo game's pictures into OUTDIR, the same on every run: the sources of the\n"
                     "built-in pairs, the title picture main.gif and the sample pictures.\n";
        return 0;
    }
    // A mistyped option is not a folder to write into; a folder whose name starts with "-" can be
    // given as ./-name.
    if (argc != 2 || argument.starts_with('-')) {
        std::cerr << Usage;
        return 2;
    }
    try {
        DrawSamples(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}
