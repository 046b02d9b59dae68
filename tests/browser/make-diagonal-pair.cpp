// Writes pair NUMBER into IMAGES_FOLDER: an outline whose line is a one-pixel staircase from the
// top-left corner down to the right (x == y), which closes the area below it only for a fill that
// does not pass between diagonal neighbours; above it a small closed box (5 x 5 inside, smaller than a
// fingertip on the screen) and a solid black block (40 x 40) far from any white at its middle; and a
// plain small picture.
#include "game/GameFolder.h"
#include "gif/RxGIF.h"
#include "imaging/Image32.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make-diagonal-pair IMAGES_FOLDER NUMBER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const std::string number = edgewise::ZeroPad(std::stoi(argv[2]), 3);
        edgewise::Image32 outline(355, 265);
        for (int step = 0; step < outline.height(); ++step) {
            outline.setPixel(step, step, 0, 0, 0);
        }
        for (int x = 250; x <= 256; ++x) {
            for (int y = 20; y <= 26; ++y) {
                if (x == 250 || x == 256 || y == 20 || y == 26) {
                    outline.setPixel(x, y, 0, 0, 0);
                }
            }
        }
        for (int x = 280; x < 320; ++x) {
            for (int y = 100; y < 140; ++y) {
                outline.setPixel(x, y, 0, 0, 0);
            }
        }
        edgewise::Image32 small(72, 51);
        small.fill(40, 160, 220);
        edgewise::TGIFImage gif;
        gif.SetFromBitmap(outline);
        gif.WriteToFile(folder / ("l_img" + number + ".gif"));
        gif.SetFromBitmap(small);
        gif.WriteToFile(folder / ("s_img" + number + ".gif"));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "make-diagonal-pair: " << error.what() << '\n';
        return 1;
    }
}
