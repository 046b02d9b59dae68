// Draws the demo game's pictures into OUTDIR: the sources of the built-in pairs, the title picture
// main.gif and the sample pictures to try in the program. The same pictures come out on every run.

#include "BitmapWriting.h"
#include "DemoPictures.h"
#include "gif/RxGIF.h"

#include <exception>
#include <filesystem>
#include <iostream>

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
    if (argc != 2) {
        std::cerr << "usage: draw-samples OUTDIR\n";
        return 1;
    }
    try {
        DrawSamples(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}
