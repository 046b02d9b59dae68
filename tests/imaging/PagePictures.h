#pragma once

// Pictures and checks shared by the tests of the outlines that cut a page into areas: the demo
// game's pictures, a fixed pseudo-random sequence, and the check that a page can be coloured.
#include "PipelineFixture.h"
#include "imaging/AreaCounting.h"
#include "tools/DemoPictures.h"

#include <QByteArray>
#include <QTest>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace edgewise::testing {

// A fixed pseudo-random sequence, the same on every run.
struct Sequence {
    std::uint32_t state;
    std::uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// The demo game's built-in pictures and its samples, each on a page.
inline std::vector<std::pair<QByteArray, Image32>> DemoPagePictures() {
    std::vector<std::pair<QByteArray, Image32>> pictures;
    for (const DemoPicture& demo : DrawBuiltInPictures()) {
        pictures.emplace_back(QByteArray::fromStdString(demo.FileName), demo.Picture);
    }
    for (const DemoPicture& demo : DrawSamplePictures()) {
        Image32 page(PictureWidth, PictureHeight);
        page.drawAtOrigin(demo.Picture);
        pictures.emplace_back(QByteArray::fromStdString(demo.FileName), page);
    }
    return pictures;
}

// Labels of the white pixels of page (or, with black, of the others), 4- or 8-connected, by a plain
// flood fill; -1 elsewhere. sizes, when given, gets each piece's size.
inline std::vector<int> PlainPieces(const Image32& page, bool black, bool eight, std::vector<int>* sizes) {
    const int width = page.width();
    const int height = page.height();
    std::vector<int> label(static_cast<std::size_t>(width * height), -1);
    const auto member = [&](int x, int y) { return IsWhite(page, x, y) != black; };
    int next = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!member(x, y) || label[static_cast<std::size_t>(y * width + x)] >= 0) {
                continue;
            }
            int size = 0;
            label[static_cast<std::size_t>(y * width + x)] = next;
            stack.emplace_back(x, y);
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++size;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx;
                        const int ny = py + dy;
                        if ((dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0) || nx < 0 || ny < 0 ||
                            nx >= width || ny >= height || !member(nx, ny) ||
                            label[static_cast<std::size_t>(ny * width + nx)] >= 0) {
                            continue;
                        }
                        label[static_cast<std::size_t>(ny * width + nx)] = next;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
            if (sizes) {
                sizes->push_back(size);
            }
            ++next;
        }
    }
    return label;
}

// Only black and white; closed for any fill (every 8-connected white area is one 4-connected area);
// no area too small to colour; with noSpecks also no piece of black of LargestSpeck pixels or fewer.
inline void VerifyColourable(const Image32& page, const QByteArray& name, bool noSpecks) {
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            QVERIFY2(IsWhite(page, x, y) || IsBlack(page, x, y), name);
        }
    }
    std::vector<int> areaSizes;
    const std::vector<int> four = PlainPieces(page, false, false, &areaSizes);
    const std::vector<int> eight = PlainPieces(page, false, true, nullptr);
    std::map<int, int> fourOfEight;
    for (std::size_t at = 0; at < four.size(); ++at) {
        if (four[at] >= 0) {
            const auto [place, fresh] = fourOfEight.emplace(eight[at], four[at]);
            QVERIFY2(place->second == four[at], name + ": two areas meet at a corner");
        }
    }
    for (const int size : areaSizes) {
        QVERIFY2(size >= SmallestAreaToColour, name + ": an area too small to colour");
    }
    if (noSpecks) {
        std::vector<int> inkSizes;
        PlainPieces(page, true, false, &inkSizes);
        for (const int size : inkSizes) {
            QVERIFY2(size > LargestSpeck, name + ": a speck");
        }
    }
}

} // namespace edgewise::testing
