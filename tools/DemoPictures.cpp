/*
 * Draws the demo pictures in code and returns them as Image32, some with a file name. Most are
 * painted on a FlatCanvas, where shapes cover each other in drawing order, so each scene is built
 * from back to front and finish() converts it at the end. The photo sample is computed pixel by
 * pixel instead. Random grain and confetti come from generators started with the same fixed seed,
 * so the order in which values are drawn is part of the result.
 */
#include "DemoPictures.h"

#include "imaging/QImageConversion.h"
#include "imaging/WorkingImages.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace edgewise {

namespace {

// Colours chosen so that every two neighbouring regions differ in a channel that the "Strong"
// posterisation sends to 0 on one side only: that is where the outline appears.
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(220, 30, 30);
const QColor Green(40, 170, 40);
const QColor Blue(40, 90, 220);
const QColor Yellow(255, 220, 0);
const QColor Orange(255, 140, 0);
const QColor Brown(170, 80, 30);
const QColor Magenta(220, 40, 200);
const QColor Pink(255, 100, 150);

// A fixed seed, so that every build draws the same pictures.
constexpr std::uint32_t NoiseSeed = 20240611;

// A canvas of flat colours: no antialiasing, so that no in-between colours appear at the edges.
class FlatCanvas {
public:
    // The image's memory is uninitialised until fill() runs, so the background has to be set
    // before any shape. Without a pen, shapes get no outline and a rectangle covers exactly width
    // by height pixels; with one it would be a pixel larger each way.
    FlatCanvas(int width, int height, const QColor& background)
        : image_(width, height, QImage::Format_RGB32), painter_(&image_) {
        image_.fill(background);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setPen(Qt::NoPen);
    }

    void rect(int x, int y, int width, int height, const QColor& colour) {
        fillWith(colour);
        painter_.drawRect(x, y, width, height);
    }
    void ellipse(int x, int y, int width, int height, const QColor& colour) {
        fillWith(colour);
        painter_.drawEllipse(x, y, width, height);
    }
    void polygon(const QPolygon& corners, const QColor& colour) {
        fillWith(colour);
        painter_.drawPolygon(corners);
    }
    // The round cap extends the line by half its width beyond both end points. The pen is removed
    // again afterwards, or the next filled shape would get an outline in this colour.
    void line(int x1, int y1, int x2, int y2, int width, const QColor& colour) {
        painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter_.drawLine(x1, y1, x2, y2);
        painter_.setPen(Qt::NoPen);
    }
    void arc(int x, int y, int width, int height, int startDegrees, int spanDegrees, int penWidth,
             const QColor& colour) {
        painter_.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::FlatCap));
        painter_.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: a
        // start of 180 becomes 2880, the leftmost point. A positive span from there runs through
        // the bottom.
        painter_.drawArc(x, y, width, height, startDegrees * 16, spanDegrees * 16);
        painter_.setPen(Qt::NoPen);
    }

    // The painter is ended before the image is read, so the canvas can't be drawn on afterwards.
    Image32 finish() {
        painter_.end();
        return ToImage32(image_);
    }

private:
    void fillWith(const QColor& colour) { painter_.setBrush(colour); }

    QImage image_;
    // Declared after image_ because members are built in this order and destroyed in reverse: the
    // painter must start on an existing image and be gone before it.
    QPainter painter_;
};

Image32 DrawHouse() {
    FlatCanvas canvas(PictureWidth, PictureHeight, White);
    canvas.ellipse(280, 18, 54, 54, Yellow); // sun
    // Eight rays, 45 degrees apart, around the sun's centre at (307, 45), each from radius 32 to
    // radius 40. Ray 0 runs from (339, 45) to (347, 45). The sun's own radius is 27, which leaves
    // a gap before the rays.
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * 3.14159265358979 / 4;
        const int x = 307 + static_cast<int>(std::lround(std::cos(angle) * 40));
        const int y = 45 + static_cast<int>(std::lround(std::sin(angle) * 40));
        canvas.line(307 + static_cast<int>(std::lround(std::cos(angle) * 32)),
                    45 + static_cast<int>(std::lround(std::sin(angle) * 32)), x, y, 4, Orange);
    }
    canvas.rect(0, 215, PictureWidth, 50, Green);                                         // grass
    // The walls reach down to 220, over the top of the grass at 215, so no gap shows between them.
    // The roof then covers the walls' top edge in the same way.
    canvas.rect(70, 120, 170, 100, Red);                                                  // walls
    canvas.polygon(QPolygon({QPoint(55, 122), QPoint(155, 45), QPoint(255, 122)}), Blue); // roof
    canvas.rect(190, 55, 22, 45, Brown);                                                  // chimney
    canvas.rect(135, 155, 38, 63, Brown);                                                 // door
    canvas.ellipse(162, 185, 6, 6, Yellow);                                               // door knob
    canvas.rect(88, 140, 34, 30, Yellow);                                                 // windows
    canvas.rect(188, 140, 34, 30, Yellow);
    // The window bars stand 17 pixels in, the middle of a window 34 wide.
    canvas.line(105, 140, 105, 170, 3, Blue);
    canvas.line(205, 140, 205, 170, 3, Blue);
    canvas.ellipse(20, 40, 70, 30, Blue); // cloud
    canvas.ellipse(45, 28, 60, 34, Blue);
    canvas.rect(285, 150, 16, 68, Brown); // tree
    // Drawn after the trunk, whose top it hides.
    canvas.ellipse(258, 95, 70, 70, Green);
    return canvas.finish();
}

Image32 DrawFish() {
    FlatCanvas canvas(PictureWidth, PictureHeight, Blue);
    canvas.rect(0, 235, PictureWidth, 30, Yellow); // sand
    // Weeds start at x 25, 120, 215 and 310, with tips at y 150, 159, 168 and 177. They come
    // before the fish, which therefore swims in front of them.
    for (int weed = 0; weed < 4; ++weed) {
        const int x = 25 + weed * 95;
        canvas.polygon(QPolygon({QPoint(x, 240), QPoint(x + 12, 150 + weed * 9), QPoint(x + 24, 240)}),
                       Green);
    }
    canvas.polygon(QPolygon({QPoint(235, 130), QPoint(300, 80), QPoint(290, 130), QPoint(300, 180)}),
                   Orange);                                                             // tail
    // The body covers the tail's narrow end; both are orange, so no seam shows.
    canvas.ellipse(85, 75, 170, 110, Orange);                                           // body
    canvas.polygon(QPolygon({QPoint(140, 80), QPoint(175, 45), QPoint(200, 82)}), Red); // fin
    // Nothing clips the stripes to the body, so their heights are chosen to end inside it. At x
    // 150 the body spans about 77 to 183, and this stripe 80 to 180.
    canvas.rect(150, 80, 14, 100, White);                                               // stripes
    canvas.rect(190, 84, 14, 92, White);
    canvas.ellipse(108, 105, 26, 26, White); // eye
    canvas.ellipse(116, 112, 11, 11, Black);
    // 90 degrees from 200 run from just below the leftmost point to just past the bottom.
    canvas.arc(92, 130, 30, 24, 200, 90, 3, Black); // mouth
    canvas.ellipse(60, 60, 18, 18, White);          // bubbles
    canvas.ellipse(45, 30, 12, 12, White);
    canvas.ellipse(66, 8, 9, 9, White);
    return canvas.finish();
}

Image32 DrawFlowerPot() {
    FlatCanvas canvas(PictureWidth, PictureHeight, White);
    canvas.rect(0, 235, PictureWidth, 30, Brown); // table
    canvas.polygon(QPolygon({QPoint(125, 170), QPoint(230, 170), QPoint(215, 236), QPoint(140, 236)}),
                   Red); // pot
    // The rim is wider than the pot and hides its top edge; the stem, drawn next, starts on the
    // rim.
    canvas.rect(118, 160, 119, 16, Orange);
    canvas.line(177, 162, 177, 70, 6, Green); // stem
    canvas.ellipse(180, 110, 44, 20, Green);  // leaves
    canvas.ellipse(130, 125, 44, 20, Green);
    // Eight petals on a circle of radius 30 around (177, 62). Neighbouring centres are about 23
    // pixels apart and petals are 34 wide, so they overlap, and the alternating colours keep them
    // distinct. The number is even, so the last petal differs from the first as well.
    for (int petal = 0; petal < 8; ++petal) {
        const double angle = petal * 3.14159265358979 / 4;
        const int x = 177 + static_cast<int>(std::lround(std::cos(angle) * 30));
        const int y = 62 + static_cast<int>(std::lround(std::sin(angle) * 30));
        canvas.ellipse(x - 17, y - 17, 34, 34, petal % 2 == 0 ? Magenta : Pink);
    }
    // Centred on the same point and drawn after the petals, so it covers their inner ends.
    canvas.ellipse(157, 42, 40, 40, Yellow); // middle
    canvas.ellipse(40, 60, 36, 26, Blue);    // butterfly
    canvas.ellipse(40, 88, 30, 22, Blue);
    canvas.ellipse(78, 60, 36, 26, Blue);
    canvas.ellipse(80, 88, 30, 22, Blue);
    canvas.rect(73, 60, 6, 50, Black);
    return canvas.finish();
}

// A cat's face: flat colours with a few black lines, for the "Strong" setting.
Image32 DrawCartoonSample() {
    FlatCanvas canvas(PictureWidth, PictureHeight, Green);
    canvas.ellipse(250, 20, 80, 80, Yellow);
    // The face is mirrored about x 177.5: the x values of matching ear corners add up to 355, as
    // in 95 and 260. The ears come before the head, which hides their lower ends.
    canvas.polygon(QPolygon({QPoint(95, 95), QPoint(105, 20), QPoint(160, 70)}), Orange); // ears
    canvas.polygon(QPolygon({QPoint(260, 95), QPoint(250, 20), QPoint(195, 70)}), Orange);
    canvas.polygon(QPolygon({QPoint(110, 80), QPoint(114, 40), QPoint(142, 68)}), Pink);
    canvas.polygon(QPolygon({QPoint(245, 80), QPoint(241, 40), QPoint(213, 68)}), Pink);
    canvas.ellipse(85, 50, 185, 170, Orange); // head
    canvas.ellipse(125, 105, 36, 40, White);  // eyes
    canvas.ellipse(195, 105, 36, 40, White);
    canvas.ellipse(137, 117, 16, 22, Black);
    canvas.ellipse(207, 117, 16, 22, Black);
    canvas.polygon(QPolygon({QPoint(165, 160), QPoint(191, 160), QPoint(178, 174)}), Pink); // nose
    // Two lower half arcs that meet at x 178, right under the tip of the nose.
    canvas.arc(150, 160, 28, 24, 180, 180, 3, Black);                                       // mouth
    canvas.arc(178, 160, 28, 24, 180, 180, 3, Black);
    // The outer ends are 12 pixels apart and the inner ends 4, so the whiskers fan out. The second
    // line mirrors the first: 60 and 295 add up to 355.
    for (int whisker = 0; whisker < 3; ++whisker) {
        canvas.line(60, 150 + whisker * 12, 140, 165 + whisker * 4, 2, Black);
        canvas.line(295, 150 + whisker * 12, 215, 165 + whisker * 4, 2, Black);
    }
    canvas.rect(0, 235, PictureWidth, 30, Blue);
    return canvas.finish();
}

std::uint8_t ClampChannel(double value) {
    // Grain can push a channel past either end, and a plain cast would then wrap round: 260 would
    // become 4 instead of 255. The limits are long because std::clamp needs one type and lround
    // returns long.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Grain of -12..12, from the seeded generator.
double Grain(std::mt19937& noise) {
    // Converted before the subtraction, because the generator's values are unsigned and 3 - 12
    // would wrap to a huge number. Each call moves the generator on by one value.
    return static_cast<double>(noise() % 25) - 12;
}

// An amount of 0 gives from and 1 gives to. Amounts above 1 are not cut off but go past to.
double Mix(double from, double to, double amount) {
    return from + (to - from) * amount;
}

// A landscape of smooth gradients with grain, like a photograph: best with smoothing on.
Image32 DrawPhotoSample() {
    Image32 picture(PictureWidth, PictureHeight);
    // A generator of its own, so the grain does not depend on which pictures were drawn before.
    // Three values are used per pixel, row by row; swapping the loops would move the grain.
    std::mt19937 noise(NoiseSeed);
    const double horizon = 150;
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            double red = 0;
            double green = 0;
            double blue = 0;
            // The skyline for this column. The two waves add at most 50 either way, so it lies
            // between 100 and 200 and a strip of hills is left above row 205.
            const double hill = 150 - 35 * std::sin(x / 60.0) - 15 * std::cos(x / 23.0);
            if (y < hill) { // sky, lighter towards the horizon, with a glowing sun
                // Passes 1 where the skyline dips below row 150. At x 240 it lies near 184, so row
                // 180 is sky with t 1.2 and red 268, which ClampChannel brings back to 255.
                const double t = y / horizon;
                red = Mix(70, 235, t);
                green = Mix(120, 225, t);
                blue = Mix(210, 235, t);
                const double sun = std::hypot(x - 260.0, y - 55.0);
                // 1 at the sun's centre, 0.5 at 35 pixels, 0 from 70 pixels on. Blue uses the
                // square, 0.25 at 35 pixels, so it changes mainly close to the centre.
                const double glow = std::clamp(1.0 - sun / 70.0, 0.0, 1.0);
                red = Mix(red, 255, glow);
                green = Mix(green, 240, glow);
                blue = Mix(blue, 170, glow * glow);
            } else if (y < 205) { // hills, darker in the valleys
                const double t = (y - hill) / std::max(1.0, 205 - hill);
                red = Mix(90, 35, t);
                green = Mix(160, 95, t);
                blue = Mix(60, 30, t);
            } else { // a lake reflecting the sky
                const double t = (y - 205) / 60.0;
                // The ripple of up to 12 is the same in the three channels, so it changes
                // brightness rather than colour. Adding y shifts the wave from row to row.
                red = Mix(60, 30, t) + 12 * std::sin(x / 7.0 + y);
                green = Mix(110, 70, t) + 12 * std::sin(x / 7.0 + y);
                blue = Mix(170, 120, t) + 12 * std::sin(x / 7.0 + y);
            }
            // Drawn one after another: the order in which arguments are evaluated is not fixed.
            const double redGrain = Grain(noise);
            const double greenGrain = Grain(noise);
            const double blueGrain = Grain(noise);
            picture.setPixel(x, y, ClampChannel(red + redGrain), ClampChannel(green + greenGrain),
                             ClampChannel(blue + blueGrain));
        }
    }
    return picture;
}

// Larger than the game's picture: a framed scene with a round sun in its middle, so that cutting
// (top-left corner only) and stretching (everything, the sun squashed) look plainly different.
Image32 DrawLargeSample() {
    constexpr int Width = 640;
    constexpr int Height = 400;
    FlatCanvas canvas(Width, Height, White);
    constexpr int Tile = 40;
    // 16 tiles across and 10 down. The opposite side swaps the two colours, and as both counts are
    // even, the strips agree where they meet: the top right corner is yellow in the top strip and
    // in the right one.
    for (int tile = 0; tile * Tile < Width; ++tile) { // chequered frame
        const QColor& colour = tile % 2 == 0 ? Red : Yellow;
        canvas.rect(tile * Tile, 0, Tile, 20, colour);
        canvas.rect(tile * Tile, Height - 20, Tile, 20, tile % 2 == 0 ? Yellow : Red);
    }
    for (int tile = 0; tile * Tile < Height; ++tile) {
        canvas.rect(0, tile * Tile, 20, Tile, tile % 2 == 0 ? Red : Yellow);
        canvas.rect(Width - 20, tile * Tile, 20, Tile, tile % 2 == 0 ? Yellow : Red);
    }
    canvas.rect(20, 300, Width - 40, 80, Green);
    // Centred on x 320, the middle of the width, with a radius of 90.
    canvas.ellipse(Width / 2 - 90, 90, 180, 180, Orange);
    canvas.polygon(QPolygon({QPoint(60, 300), QPoint(150, 180), QPoint(240, 300)}), Blue); // mountains
    canvas.polygon(QPolygon({QPoint(420, 300), QPoint(520, 160), QPoint(610, 300)}), Blue);
    canvas.rect(80, 60, 120, 40, Magenta); // a kite in the top-left corner, kept by cutting
    canvas.line(140, 100, 210, 300, 2, Black);
    return canvas.finish();
}

} // namespace

// The position in the list matches the number in the file name, so a new picture goes at the end.
std::vector<DemoPicture> DrawBuiltInPictures() {
    std::vector<DemoPicture> pictures;
    pictures.push_back({"builtin-000.bmp", DrawHouse()});
    pictures.push_back({"builtin-001.bmp", DrawFish()});
    pictures.push_back({"builtin-002.bmp", DrawFlowerPot()});
    return pictures;
}

Image32 DrawTitlePicture() {
    FlatCanvas canvas(PictureWidth, PictureHeight, White);
    const QColor rainbow[] = {Red, Orange, Yellow, Green, Blue, Magenta};
    for (int band = 0; band < 6; ++band) {
        const int inset = band * 14;
        // Each band is inset by 14, which is also the pen's width, so the bands touch without
        // gaps. The size shrinks by twice the inset, which keeps the centre at 177.5: band 5
        // starts at 110 and is 135 wide. From 0 over 180 degrees is the upper half.
        canvas.arc(40 + inset, 40 + inset, 275 - 2 * inset, 275 - 2 * inset, 0, 180, 14, rainbow[band]);
    }
    std::mt19937 noise(NoiseSeed);
    for (int dot = 0; dot < 60; ++dot) { // confetti
        // Position and colour take three values in a fixed order, x, y, then colour; the first two
        // have statements of their own because the order in which arguments are evaluated is not
        // fixed.
        const int x = static_cast<int>(noise() % PictureWidth);
        const int y = 200 + static_cast<int>(noise() % 60);
        canvas.ellipse(x, y, 8, 8, rainbow[noise() % 6]);
    }
    // Crayons are 20 wide and 28 apart, which leaves gaps of 8. They use the first five rainbow
    // colours, red to blue.
    for (int crayon = 0; crayon < 5; ++crayon) { // crayons standing under the rainbow
        const int x = 110 + crayon * 28;
        canvas.rect(x, 130, 20, 60, rainbow[crayon]);
        canvas.polygon(QPolygon({QPoint(x, 130), QPoint(x + 10, 108), QPoint(x + 20, 130)}), Brown);
    }
    return canvas.finish();
}

std::vector<DemoPicture> DrawSamplePictures() {
    std::vector<DemoPicture> pictures;
    pictures.push_back({"sample-cartoon.bmp", DrawCartoonSample()});
    pictures.push_back({"sample-photo.bmp", DrawPhotoSample()});
    pictures.push_back({"sample-large.bmp", DrawLargeSample()});
    return pictures;
}

} // namespace edgewise
