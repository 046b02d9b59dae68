#pragma once

#include "RegionMap.h"
#include "imaging/Image32.h"
#include "imaging/clean/InkPage.h"

// The lines a person would draw inside a shape (eyes, a mouth, windows, petals), on top of the
// borders of the shapes page.
namespace edgewise::shapes {

struct DetailRules {
    int shortestStroke = 30;  // pixels of a thinned stroke that may stay for its length
    int strokeContrast = 45;  // lightness range around a long stroke's pixels, on average, it needs
    int shortestFeature = 8;  // pixels of a short stroke that may stay for its contrast: an eye
    int featureContrast = 60; // lightness range around a short stroke's pixels it needs
    int clearance = 3;        // stroke pixels this near a border (in x and y) belong to the border
    int longestBridge = 10;   // a stroke end this near other ink is joined to it: a shape nearly closed
    int mostAreas = 80;       // areas to colour the page may have with its detail lines
};

// Adds to page (the borders, 1 = ink) the flow-based strokes of picture that lie inside its regions,
// with nearly closed ends joined and every diagonal step filled, so that no stroke is a chain of
// specks. Where they would part the page into more than rules.mostAreas areas to colour, only the
// strokes of higher contrast are kept. lab is the picture in CIELAB.
void AddDetailLines(const Image32& picture, const LabPlanes& lab, clean::InkPage& page,
                    const DetailRules& rules, int threads);

} // namespace edgewise::shapes
